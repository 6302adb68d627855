#include "game/system/Save.h"

#include <sys/stat.h>

#include <cctype>
#include <system_error>

#include "framework/core/Log.h"
#include "framework/core/Rng.h"
#include "framework/io/Capture.h"
#include "framework/io/UserData.h"
#include "framework/render/OffscreenRenderer.h"
#include "framework/render/PngFile.h"
#include "framework/scene/CanvasItem.h"
#include "framework/scene/SceneTree.h"
#include "game/Globals.h"
#include "game/Services.h"

namespace game {

using fw::Value;

namespace {

std::tm local_today() {
  const std::time_t now = std::time(nullptr);
  std::tm out{};
  localtime_r(&now, &out);
  return out;
}

}  // namespace

Save::Save(std::filesystem::path data_dir)
    : fw::Node("Save"), today(local_today), store_(std::move(data_dir)) {}

std::optional<Value> Save::load_database(std::string_view name) const { return store_.read(name); }

bool Save::save_database(std::string_view name, const Value& value) const {
  return store_.write(name, value);
}

std::string Save::get_save_path(std::string_view name) const { return store_.path_of(name).string(); }

bool Save::path_exists(const std::string& path) {
  // A file: a folder of that name does not count (the toast would try to load it as an icon).
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string Save::date_stamp(const std::tm& date) {
  static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const int month = date.tm_mon >= 0 && date.tm_mon < 12 ? date.tm_mon : 0;
  return std::string(kMonths[month]) + "-" + std::to_string(date.tm_mday);
}

std::string Save::save_title() const {
  std::string mode = globals().difficulty.as_text();
  for (char& c : mode) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string stamp = date_stamp(today ? today() : local_today());
  return mode.empty() ? stamp : mode + " " + stamp;
}

void Save::fill_save_record() { globals().save_record().write(globals(), data); }

bool Save::write_slot(const std::string& name, bool fresh) {
  const std::string slot = name.empty() ? save_name : name;
  if (!save_database(slot, data)) {
    // The previous file is intact; the player must not believe this play is kept.
    globals().notify("The game could not be saved. Your last save is still there.", Value("Not saved"));
    return false;
  }
  // A picture of another moment would lie: a new play-through has nothing to show yet, and a
  // save made away from the shop (the ending's, of a play-through started afresh) shows none.
  const bool pictured = !fresh && thumbnails && write_thumbnail(slot);
  if ((fresh || thumbnails) && !pictured)
    if (const std::string old = thumbnail_of(slot); !old.empty()) fw::UserData::delete_file(old);
  return true;
}

std::string Save::thumbnail_path(std::string_view name) const {
  const std::filesystem::path record = store_.path_of(name);
  if (record.empty()) return {};
  std::filesystem::path picture = record;
  picture.replace_extension(".png");
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(picture, ec);
  return (ec ? picture : absolute).string();
}

std::string Save::thumbnail_of(std::string_view name) const {
  std::string path = thumbnail_path(name);
  // A picture cut short (it is not synced) is as good as none: the slot shows the emblem.
  fw::PngHeader header;
  return path_exists(path) && fw::read_png_header(path, header) ? path : std::string();
}

bool Save::write_thumbnail(const std::string& name) {
  fw::SceneTree* t = tree();
  fw::Node* screen = t ? t->current_scene() : nullptr;
  const std::string path = thumbnail_path(name);
  if (!screen || screen->name() != kShopScreen || path.empty()) return false;
  // The shop as the player left it: the pause menu and the dialogs over it stay out.
  std::vector<fw::CanvasItem*> items;
  std::vector<fw::CanvasLayer*> layers;
  for (fw::Node* n : t->nodes_tagged(kNotInThumbnail)) {
    if (!screen->is_ancestor_of(n)) continue;
    if (auto* item = dynamic_cast<fw::CanvasItem*>(n); item && item->visible()) {
      item->hide();
      items.push_back(item);
    } else if (auto* layer = dynamic_cast<fw::CanvasLayer*>(n); layer && layer->visible()) {
      layer->set_visible(false);
      layers.push_back(layer);
    }
  }
  if (!snapshots_)
    snapshots_ = std::make_unique<fw::OffscreenSnapshots>(fw::Vec2{1920, 1080}, kThumbnailScale);
  const std::optional<fw::Image> picture = snapshots_->render(screen, fw::Color(0, 0, 0, 1));
  for (fw::CanvasItem* item : items) item->show();
  for (fw::CanvasLayer* layer : layers) layer->set_visible(true);
  // A picture is not worth a wait for the disk in the middle of play: it is written whole or
  // not at all, but not synced (the record beside it is).
  return picture && fw::save_png(*picture, path, false);
}

bool Save::new_save(const std::string& name) {
  fw::Rng::global().randomize();
  globals().reset_game_data();
  fill_save_record();
  return write_slot(name, true);
}

bool Save::update_save(const std::string& name) {
  fill_save_record();
  return write_slot(name, false);
}

std::optional<std::time_t> Save::written_at(std::string_view name) const {
  std::error_code ec;
  const auto path = store_.path_of(name);
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return st.st_mtime;
}

std::string Save::damaged_copy(std::string_view name) const {
  const auto path = store_.path_of(name);
  if (path.empty()) return {};
  const std::string prefix = path.filename().string() + ".corrupt";
  std::string newest;
  std::filesystem::file_time_type newest_time{};
  std::error_code ec;
  for (std::filesystem::directory_iterator it(store_.dir(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (file.compare(0, prefix.size(), prefix) != 0) continue;
    if (file.size() != prefix.size() && file[prefix.size()] != '.') continue;
    std::error_code tec;
    const auto t = it->last_write_time(tec);
    if (tec) continue;
    if (newest.empty() || t > newest_time) {
      newest = file;
      newest_time = t;
    }
  }
  return newest;
}

bool Save::load_save(const std::string& name) {
  const std::string slot = name.empty() ? save_name : name;
  std::optional<Value> record = load_database(slot);
  if (!record) return false;
  // A record missing a key or holding a value of the wrong type is refused whole, so the
  // game never runs on a half-loaded state.
  if (const std::string fault = globals().save_record().fault(*record); !fault.empty()) {
    fw::log::warn("save slot \"" + slot + "\" is incomplete or damaged (" + fault + "); not loaded");
    return false;
  }
  data = std::move(*record);
  globals().load_game_data(data);
  return true;
}

}  // namespace game
