/*
 * Counts how often each ending was reached and announces an achievement when its count is met. The
 * record is one table: ending keys map to whole numbers, and kSeen maps to the list of
 * achievements already announced. load_achievements() brings it into memory, replacing a damaged
 * one by its usable part; update_achievements() then counts, announces, stores and reads back.
 * Whatever is read from the store passes through usable_part() before it is kept.
 */
#include "game/system/Achievements.h"

#include "framework/core/Log.h"
#include "framework/io/SafeFiles.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/system/Save.h"

namespace game {

using fw::Value;

const std::vector<Achievements::Row>& Achievements::achievements_static() {
  static const std::vector<Row> rows{
      {"youwin", 1, "Relief", "You unlocked the good ending!"},
      {"neutral", 1, "Return", "You unlocked the neutral ending!"},
      {"caught2", 1, "Shameless", "You unlocked the adult ending!"},
      {"neutral2", 1, "What!?", "You unlocked the idiot ending!"},
  };
  return rows;
}

// announce is a replaceable function, and check_progress() also accepts an empty one: the
// achievement is then marked as seen in silence.
Achievements::Achievements() : fw::Node("Achievements"), achievements_data(fresh_record()) {
  // The toast's default placement and icon.
  announce = [](const std::string& text, const std::string& title) { globals().notify(text, title); };
}

Value Achievements::fresh_record() { return Value::Table{{kSeen, Value::List{}}}; }

std::optional<Value> Achievements::read() const { return save().load_database(kRecord); }

// Builds a clean copy instead of editing the record, and sets repaired when something was dropped.
// With "youwin" at 1, "neutral" at "x" and a seen list of "youwin" and 3, the copy keeps "youwin"
// in both places and loses the other two.
Value Achievements::usable_part(const Value& record, bool& repaired) {
  repaired = false;
  const std::string where = std::string("the progress record: ");
  if (!record.is_table()) {
    fw::log::warn(where + "not a table (" + Value::type_name(record.type()) + "); it starts afresh");
    repaired = true;
    return fresh_record();
  }
  Value out = fresh_record();
  const Value& seen = record[kSeen];
  if (seen.is_list()) {
    for (const Value& key : seen.as_list()) {
      if (key.is_text()) {
        out[kSeen].as_list().push_back(key);
      } else {
        fw::log::warn(where + "dropped a \"seen\" entry that is not a key (" + key.debug_string() + ")");
        repaired = true;
      }
    }
  } else {
    fw::log::warn(where + "\"seen\" is not a list (" + seen.debug_string() +
                  "); the achievements will be announced again");
    repaired = true;
  }
  for (const auto& [key, count] : record.as_table()) {
    if (key == kSeen) continue;
    if (count.is_int()) {
      // Keys without a row in achievements_static() are kept too, since endings are counted
      // whether or not they carry an achievement.
      out[key] = count;
    } else {
      fw::log::warn(where + "dropped the count of \"" + key + "\", which is not a whole number (" +
                    count.debug_string() + ")");
      repaired = true;
    }
  }
  return out;
}

void Achievements::load_achievements() {
  std::optional<Value> record = read();
  // Missing, or undecodable and already kept aside by the record store: start afresh. A file
  // that is there but cannot be read is left alone.
  if (!record && !Save::path_exists(save().get_save_path(kRecord))) {
    save().save_database(kRecord, fresh_record());
    // Reading again shows whether the new record was really stored; if not, the branch below goes
    // on in memory.
    record = read();
  }
  if (!record) {
    // Neither readable nor creatable: keep counting in memory for this run.
    fw::log::warn("the progress record cannot be read or created; endings are counted for this run only");
    achievements_data = fresh_record();
    return;
  }
  bool repaired = false;
  Value usable = usable_part(*record, repaired);
  if (repaired) {
    // The file as it was is kept before the repaired record replaces it.
    std::string error;
    const std::string kept = fw::files::move_aside(save().get_save_path(kRecord), &error);
    if (!kept.empty())
      fw::log::warn("the progress record as it was is kept as " + kept);
    else
      fw::log::error("the progress record could not be kept aside: " + error);
    save().save_database(kRecord, usable);
  }
  achievements_data = std::move(usable);
}

// Looks at every key in the record, not just the one counted last, so an achievement still
// unannounced in a loaded record comes up with the next ending.
void Achievements::check_progress(Value& progress) {
  if (!progress.is_table()) return;
  if (!progress[kSeen].is_list()) progress[kSeen] = Value::List{};
  for (const std::string& key : progress.as_table().keys()) {
    for (const Row& row : achievements_static()) {
      if (row.key != key) continue;
      const Value& count = progress[key];
      // The count must match exactly: for a row asking for 1, a count of 2 announces nothing.
      if (!count.is_int() || count.as_int() != row.count) continue;
      Value::List& seen = progress[kSeen].as_list();
      bool already = false;
      for (const Value& s : seen) already = already || (s.is_text() && s.as_text() == key);
      if (already) continue;
      if (announce) announce(row.content, row.title);
      progress[kSeen].as_list().push_back(key);
    }
  }
}

void Achievements::update_achievements(const std::string& key) {
  if (key == kSeen) {
    // The list of announced achievements shares the table; counting it would destroy it.
    fw::log::warn("an ending named \"seen\" cannot be counted");
    return;
  }
  Value& count = achievements_data[key];
  // A missing or non-numeric entry starts at 1, so the first ending is counted as one.
  count = count.is_int() ? Value(count.as_int() + 1) : Value(1);
  // Checking before saving puts the seen entry into the same write as the count, so the
  // announcement is not repeated in the next run.
  check_progress(achievements_data);
  save().save_database(kRecord, achievements_data);
  // Read back what was stored; when that fails the counts in memory stay.
  if (std::optional<Value> stored = read()) {
    bool repaired = false;
    achievements_data = usable_part(*stored, repaired);
  }
}

// An ending counts as reached once its key exists, whatever its number; kSeen is ruled out because
// it is in the table without being an ending.
bool Achievements::reached(const std::string& key) const {
  return key != kSeen && achievements_data.is_table() && achievements_data.as_table().contains(key);
}

}  // namespace game
