/*
 * Keeps the on/off flags of the assists in step with a stored record. One table, entries(), ties
 * each record key to a pointer to its flag, and the record layout, get and set all walk it, so a
 * further assist needs a member and a row there. A change through set alters memory first, then
 * writes the record, then emits changed.
 */
#include "game/system/Assists.h"

#include "framework/core/Log.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/system/Save.h"

namespace game {

const std::vector<Assists::Entry>& Assists::entries() {
  static const std::vector<Entry> list = {
      {"tap_to_pour", "Tap to pour", "A press on a soup starts pouring; the next press stops it.",
       &Assists::tap_to_pour},
      {"click_to_place", "Click to place", "Click a noodle, then the pot, instead of dragging it.",
       &Assists::click_to_place},
      {"reduced_motion", "Reduced motion", "No shaking or wobbling, and shorter fades.",
       &Assists::reduced_motion},
      {"large_text", "Larger text", "Bigger labels on the order ticket and the readouts.",
       &Assists::large_text},
  };
  return list;
}

const fw::records::Layout<Assists>& Assists::record_layout() {
  static const fw::records::Layout<Assists> layout = [] {
    std::vector<fw::records::Field<Assists>> fields;
    for (const Entry& e : entries())
      fields.push_back(fw::records::member(e.key, e.flag, fw::records::is::boolean(), fw::Value(false)));
    return fw::records::Layout<Assists>(std::move(fields));
  }();
  return layout;
}

fw::Value Assists::record() const { return record_layout().written(*this); }

void Assists::load() {
  // The reset comes first, so each early return below (no services, no record, not a table) leaves
  // the flags off, not at their earlier values.
  record_layout().reset(*this);
  if (!Services::running()) return;
  const std::optional<fw::Value> r = save().load_database(kRecord);
  if (!r) return;
  if (!r->is_table()) {
    fw::log::warn("the accessibility record is not a table; every assist is off");
    return;
  }
  record_layout().read_each(*this, *r);
}

bool Assists::store() const {
  if (!Services::running()) return false;
  return save().save_database(kRecord, record());
}

bool Assists::get(const std::string& key) const {
  for (const Entry& e : entries())
    if (key == e.key) return this->*e.flag;
  return false;
}

void Assists::set(const std::string& key, bool on) {
  for (const Entry& e : entries()) {
    if (key != e.key) continue;
    // Setting the value already held neither writes the record nor wakes the listeners.
    if (this->*e.flag == on) return;
    this->*e.flag = on;
    // A failed write is only logged: the flag keeps its new value and changed still goes out.
    if (!store()) fw::log::warn("the accessibility record could not be written");
    changed.emit();
    return;
  }
}

const Assists& assists() {
  // Static because callers get a reference, which must outlive this call.
  static const Assists none;
  if (Services* s = Services::running(); s && s->globals && s->globals->ASSISTS) return *s->globals->ASSISTS;
  return none;
}

void set_assist(const std::string& key, bool on) {
  if (Services* s = Services::running(); s && s->globals && s->globals->ASSISTS)
    s->globals->ASSISTS->set(key, on);
}

}  // namespace game
