#include "game/system/FrameThinner.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Build.h"
#include "game/demos/DevPage.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {

using namespace fw::build;
using fw::Rect2;

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The entries of an open folder: names, and whether each is a folder (links are not looked
// through).
struct Entry {
  std::string name;
  bool folder = false;
};

std::vector<Entry> entries_of(DIR* dir) {
  std::vector<Entry> out;
  const int fd = ::dirfd(dir);
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    bool folder = e->d_type == DT_DIR;
    if (e->d_type == DT_UNKNOWN) {
      struct stat st;
      folder = ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    }
    out.push_back({name, folder});
  }
  return out;
}

}  // namespace

FrameThinner::FrameThinner(std::string name)
    : fw::Control(std::move(name)), print([](const std::string& line) { std::cout << line << std::endl; }) {
  set_size({1920, 1080});
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void FrameThinner::enter_tree() {
  text_edit_ = find_as<fw::TextEdit>("Card/TextEdit");
  summary_ = find_as<fw::Label>("Card/Summary");
}

int FrameThinner::frame_number(const std::string& file_name) {
  std::string rest = file_name;
  for (std::size_t at; (at = rest.find(".png")) != std::string::npos;) rest.erase(at, 4);
  // The last two characters (whole UTF-8 characters, not bytes).
  std::size_t start = rest.size();
  for (int chars = 0; chars < 2 && start > 0; ++chars) {
    do --start;
    while (start > 0 && (static_cast<unsigned char>(rest[start]) & 0xC0) == 0x80);
  }
  int number = 0;
  for (char c : rest.substr(start))
    if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
  return number;
}

FrameThinner::Result FrameThinner::delete_contents(const std::string& path, int n, bool del, bool report) {
  Result result;
  DIR* dir = path.empty() ? nullptr : ::opendir(path.c_str());
  if (!dir) {
    if (print) print("An error occurred when trying to access the path: " + path);
    return result;
  }
  result.opened = true;
  if (n <= 0) n = 1;  // every number is a multiple of 1: nothing goes
  const int fd = ::dirfd(dir);
  // The path is joined to each name as it is written, so it names the listed entry only when
  // it ends with a separator; anything else would reach outside the folder that was listed.
  const bool joins_into_folder = ends_with(path, "/");
  for (const Entry& e : entries_of(dir)) {
    if (e.folder || ends_with(e.name, ".import")) continue;
    if (frame_number(e.name) % n == 0) {
      ++result.kept;
      continue;
    }
    if (!del) {
      if (report && print) print("deleted: " + e.name);
      continue;
    }
    // Removed by name inside the folder that was listed: a link goes as a link, and a folder
    // that took the name since it was listed is refused (unlinkat without AT_REMOVEDIR).
    const bool removed = joins_into_folder && ::unlinkat(fd, e.name.c_str(), 0) == 0;
    removed ? ++result.deleted : ++result.failed;
    if (report && print) print((removed ? "deleted: " : "error delete for: ") + e.name);
  }
  ::closedir(dir);
  return result;
}

void FrameThinner::optimize() {
  if (!text_edit_) return;
  const std::string& text = text_edit_->text();
  int deleted = 0, kept = 0, folders = 0, missing = 0;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.find_first_not_of(" \t") == std::string::npos) continue;  // a blank line names no folder
    const Result r = delete_contents(line, 3, true, false);
    r.opened ? ++folders : ++missing;
    deleted += r.deleted;
    kept += r.kept;
  }
  if (summary_)
    summary_->set_text(std::to_string(folders) + (folders == 1 ? " folder" : " folders") +
                       " thinned: " + std::to_string(deleted) + " frames deleted, " + std::to_string(kept) +
                       " kept" + (missing ? ", " + std::to_string(missing) + " not opened" : ""));
}

std::unique_ptr<fw::Node> FrameThinner::build() {
  auto page = std::make_unique<FrameThinner>();
  FrameThinner* self = page.get();
  constexpr double kW = 1200, kH = 700;
  add_children(*page,
               {dev_page::backdrop("Frame thinner", "keeps every third frame of a numbered animation")});
  add_children(
      *page,
      {panel(
          "Card", {.rect = Rect2((1920 - kW) / 2, 212, kW, kH)},
          {label("Help", {.rect = Rect2(48, 36, kW - 96, 80),
                          .text = "One folder per line, ending with its separator (/). Frames whose last two "
                                  "digits are not a multiple of three are deleted for good.",
                          .autowrap = true,
                          .font_size = type::small,
                          .font_color = palette::ink_soft}),
           text_edit("TextEdit", {.rect = Rect2(48, 132, kW - 96, 400),
                                  .placeholder = "/home/me/frames/walk/",
                                  .multiline = true}),
           label("Summary", {.rect = Rect2(48, 560, kW - 420, 96),
                             .autowrap = true,
                             .font_size = type::small,
                             .font_color = palette::noren_indigo}),
           button("Optimize", {.rect = Rect2(kW - 48 - 300, 572, 300, 84),
                               .on_pressed = [self] { self->optimize(); },
                               .text = "Optimize"})})});
  return page;
}

void FrameThinner::register_in(fw::SceneRegistry& registry) { registry.add(kId, build); }

}  // namespace game
