// Achievements: the endings the player has reached, kept across runs and save slots in the
// progress record, and the four endings that carry an achievement. The first time one of them
// is reached its notice is shown through the toast. Globals owns the one tracker
// (Globals::ACHIEVEMENTS) for the whole run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Value.h"
#include "framework/scene/Node.h"

namespace game {

class Achievements : public fw::Node {
 public:
  // Name of the progress record.
  static constexpr const char* kRecord = "progress";
  // Key of the list of achievements already announced.
  static constexpr const char* kSeen = "seen";

  struct Row {
    std::string key;
    int count;
    std::string title;
    std::string content;
  };
  // The endings that carry an achievement, in the order the gallery lists them.
  static const std::vector<Row>& achievements_static();

  Achievements();

  // The progress record as last read: {"seen": [keys], ending key: times reached, ...}.
  fw::Value achievements_data;
  // Shows one notice (text, title): Globals::notify by default.
  std::function<void(const std::string& text, const std::string& title)> announce;

  // Reads the record, writing a fresh {"seen": []} first when it is missing.
  void load_achievements();
  // Counts the ending `key`, announces what it newly completes and stores the record.
  void update_achievements(const std::string& key);
  // Announces every achievement of `progress` whose count is reached and that is not yet in
  // its "seen" list, and adds it there.
  void check_progress(fw::Value& progress);
  const fw::Value& get_achievements() const { return achievements_data; }
  // True when the ending of the achievement `key` has been reached at least once.
  bool reached(const std::string& key) const;

  static fw::Value fresh_record();

 private:
  // A record of the right shape made from what `record` holds that is usable; what is dropped
  // is logged. `repaired` tells whether anything had to change.
  static fw::Value usable_part(const fw::Value& record, bool& repaired);
  // The record as stored now, or nothing when it is missing or undecodable.
  std::optional<fw::Value> read() const;
};

}  // namespace game
