#include "framework/io/UserData.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/Log.h"

namespace fw {

namespace {
constexpr const char* kAppFolder = "ramen-counter";

std::filesystem::path& current_dir() {
  static std::filesystem::path dir;
  return dir;
}
}  // namespace

UserData::Choice UserData::choose(const std::optional<std::string>& flag, const char* env_dir,
                                  const char* xdg_data_home, const char* home) {
  if (flag && !flag->empty()) return {*flag, Source::Flag};
  if (env_dir && *env_dir) return {env_dir, Source::Environment};
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (xdg_data_home && *xdg_data_home && std::filesystem::path(xdg_data_home).is_absolute())
    return {std::filesystem::path(xdg_data_home) / kAppFolder, Source::Xdg};
  std::filesystem::path base = home && *home ? home : ".";
  return {base / ".local" / "share" / kAppFolder, Source::Home};
}

UserData::Choice UserData::choose(const std::optional<std::string>& flag) {
  return choose(flag, std::getenv("RAMEN_COUNTER_DATA_DIR"), std::getenv("XDG_DATA_HOME"),
                std::getenv("HOME"));
}

const std::filesystem::path& UserData::dir() {
  if (current_dir().empty()) current_dir() = choose(std::nullopt).dir;
  return current_dir();
}

bool UserData::set_dir(std::filesystem::path dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  current_dir() = std::move(dir);
  if (ec || !std::filesystem::is_directory(current_dir(), ec)) {
    log::error("cannot create the data directory " + current_dir().string());
    return false;
  }
  return true;
}

std::optional<std::vector<std::string>> UserData::list_entries(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& entry : it) {
    std::string name = entry.path().filename().string();
    if (entry.is_directory(ec)) name += '/';
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::vector<std::string>> UserData::list_files(const std::filesystem::path& folder) {
  auto all = list_entries(folder);
  if (!all) return std::nullopt;
  std::erase_if(*all, [](const std::string& n) { return !n.empty() && n.back() == '/'; });
  return all;
}

bool UserData::delete_file(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    log::error("not deleting " + file.string() + ": it is a folder");
    return false;
  }
  if (!std::filesystem::remove(file, ec) || ec) {
    log::error("cannot delete " + file.string() + (ec ? ": " + ec.message() : ": no such file"));
    return false;
  }
  return true;
}

}  // namespace fw
