// Save: the records kept between runs. The lower layer reads and writes whole records in the
// data directory (atomically, through fw::RecordStore); the upper layer keeps the four save
// slots "noodle1".."noodle4" and the save record in memory.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Value.h"
#include "framework/io/RecordStore.h"
#include "framework/render/OffscreenRenderer.h"
#include "framework/scene/Node.h"

namespace game {

class Save : public fw::Node {
 public:
  explicit Save(std::filesystem::path data_dir);

  // Slot i is save_prefix followed by the digit i.
  const std::string save_prefix = "noodle";
  // The current slot; saves and loads without a name use it.
  std::string save_name = "noodle1";
  // The save record in memory: every save fills and writes it, a load replaces it. A save
  // assigns its keys and never removes one, so keys it does not assign are written back.
  fw::Value data = fw::Value::Table{};
  // Today's local date; tests set a fixed one.
  std::function<std::tm()> today;

  // --- record store ---
  // The stored value of record `name`, or nothing when it is missing or unreadable.
  std::optional<fw::Value> load_database(std::string_view name) const;
  // Writes `value` as the whole record `name`; false when the write failed, in which case the
  // previous file is left as it was.
  bool save_database(std::string_view name, const fw::Value& value) const;
  // DIR/NAME.dat.
  std::string get_save_path(std::string_view name) const;
  // True when a file (not a folder) exists at `path`.
  static bool path_exists(const std::string& path);
  const std::filesystem::path& data_dir() const { return store_.dir(); }

  // --- slots (an empty name means save_name) ---
  // Starts a fresh story block and writes the current game state into the slot; false when
  // the write failed. A failed write of either kind keeps the previous file and tells the
  // player with a toast that the game could not be saved.
  bool new_save(const std::string& name = {});
  // Writes the current game state into the slot; false when the write failed.
  bool update_save(const std::string& name = {});
  // Reads the slot and makes it the game state, moving to the screen that follows. False,
  // with nothing changed, when the slot is missing, unreadable or incomplete.
  bool load_save(const std::string& name = {});

  // --- what the save/load panel shows of a slot ---
  // When the record's file was last written, if it exists.
  std::optional<std::time_t> written_at(std::string_view name) const;
  // The file name a damaged copy of the record was last kept under ("noodle2.dat.corrupt"),
  // or "" when none is in the data directory.
  std::string damaged_copy(std::string_view name) const;

  // --- the slot's picture ---
  // Whether a save also keeps a small picture of the screen beside its record (DIR/NAME.png;
  // the record itself is unchanged by it). The game turns it on; headless tests that do not
  // look at pictures leave it off.
  bool thumbnails = false;
  // The picture is the 1920x1080 screen drawn at this scale (240x135).
  static constexpr double kThumbnailScale = 0.125;
  // Nodes with this tag (the pause menu, dialogs over the shop) are left out of the picture.
  static constexpr const char* kNotInThumbnail = "not_in_thumbnail";
  // DIR/NAME.png, where the picture of the slot is kept.
  std::string thumbnail_path(std::string_view name) const;
  // The picture of slot `name` when its file is there, else "".
  std::string thumbnail_of(std::string_view name) const;
  // The root name of the shop screen, the only one a picture shows.
  static constexpr const char* kShopScreen = "Map";
  // Draws the current screen into the slot's picture. False when the shop is not on screen (a
  // new game from the main menu has no shop to show yet; the ending's save is of a play-through
  // started afresh) or the picture cannot be written.
  bool write_thumbnail(const std::string& name);

  // "NORMAL DEC-24": the difficulty in capitals and the date stamp.
  std::string save_title() const;
  // "DEC-24", "MAR-5": month abbreviation and day without a leading zero.
  static std::string date_stamp(const std::tm& date);

 private:
  void fill_save_record();
  bool write_slot(const std::string& name, bool fresh);

  fw::RecordStore store_;
  // Kept between pictures, so each save after the first draws from reduced copies.
  std::unique_ptr<fw::OffscreenSnapshots> snapshots_;
};

}  // namespace game
