// Fails the build's tests when the game's code names an image, a sound or a story data file
// that the build did not put into the resource folder: every string literal "assets/....png",
// "assets/....wav" or "game/engine/story/....json" in the sources must have its file under the
// resource root.
//
//   rc_asset_check SOURCE_DIR RESOURCE_DIR [FOLDER...]
//   (FOLDER defaults to game main walkthrough sound animation)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SOURCE_DIR RESOURCE_DIR [FOLDER...]\n", argv[0]);
    return 2;
  }
  const fs::path src = argv[1], res = argv[2];
  std::vector<std::string> folders;
  for (int i = 3; i < argc; ++i) folders.push_back(argv[i]);
  if (folders.empty()) folders = {"game", "main", "walkthrough", "sound", "animation"};

  const std::regex literal(R"re("(assets/[^"\\]+\.(png|wav|ogg)|game/engine/story/[^"\\]+\.json)")re");
  std::set<std::string> named;
  int missing = 0, files = 0;
  for (const std::string& folder : folders) {
    std::error_code ec;
    if (!fs::is_directory(src / folder, ec)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(src / folder, ec)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m) {
          const std::string path = (*m)[1];
          named.insert(path);
          if (!fs::is_regular_file(res / path, ec)) {
            ++missing;
            std::printf("%s:%d: %s has no file in %s\n", fs::relative(entry.path(), src).c_str(), number,
                        path.c_str(), res.c_str());
          }
        }
      }
    }
  }
  std::printf("%zu resource paths named in %d source files; %d missing\n", named.size(), files, missing);
  return missing == 0 ? 0 : 1;
}
