/*
 * Builds a save slot as one wide button with a framed picture, three labels and a nested delete
 * button, and switches it between a filled and an empty look. build() makes the children by name
 * and the accessors find them again by those names, so a rename has to be made in both places.
 * show_record() and show_empty() both set the picture, title, details and note, so an entry can be
 * refilled in any order. Whether a slot is in use is read back from the title text, which
 * has_data() compares with default_text.
 */
#include "game/ui/SaveEntry.h"

#include <cmath>
#include <cstdio>

#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/TextureRect.h"
#include "framework/ui/Theme.h"
#include "game/Roster.h"
#include "game/ui/HouseStyle.h"

namespace game {

using fw::Value;

namespace {

constexpr double kPad = 32;
constexpr double kTrash = 108;  // wide enough for the icon and the button's margins
// The picture's frame: a 16:9 window on the shop, left of the text.
constexpr fw::Rect2 kThumb{{20, 14}, {213, 120}};
constexpr double kFrame = 3;
constexpr double kText = 20 + 213 + 24;  // where the title and the details start
// Comes to 1080 - 257 - 32 - 108 - 16 = 667, so the text ends at x = 924, 24 short of the delete
// button's left edge at 948.
constexpr double kTextW = SaveEntry::kSize.x - kText - kPad - kTrash - 16;
// Stands in for the picture of a slot saved before any shop was on screen (a new game).
constexpr const char* kEmblem = "assets/icon.png";

fw::StyleBox slot_box(const fw::Color& face, const fw::Color& rim, double drop) {
  fw::StyleBox b = fw::StyleBox::flat(face, radius::medium);
  b.with_border(rim, line::ui);
  if (drop > 0) b.with_shadow(kShadow, fw::Vec2(0, drop));
  return b;
}

std::string whole_or_real(const Value& v) {
  const double d = v.is_real() ? v.as_real() : static_cast<double>(v.as_int());
  char buf[32];
  // A value with no fraction prints without a decimal: 67.0 gives "67", 66.67 gives "66.7".
  // Rounding comes after this test, so 99.96 prints as "100.0".
  if (std::floor(d) == d)
    std::snprintf(buf, sizeof buf, "%.0f", d);
  else
    std::snprintf(buf, sizeof buf, "%.1f", d);
  return buf;
}

}  // namespace

SaveEntry::SaveEntry(std::string name) : fw::Button(std::move(name)) {}

fw::Label* SaveEntry::label() const { return find_as<fw::Label>("Label"); }
fw::Label* SaveEntry::details() const { return find_as<fw::Label>("Details"); }
fw::Label* SaveEntry::note() const { return find_as<fw::Label>("Note"); }
fw::Button* SaveEntry::trash() const { return find_as<fw::Button>("Trash"); }
fw::TextureRect* SaveEntry::picture() const { return find_as<fw::TextureRect>("Thumb/Picture"); }

namespace {

// The shop's picture fills its frame; the emblem sits small in it, faint when the slot is empty.
void frame_picture(fw::TextureRect* p, const std::string& file, double alpha) {
  if (!p) return;
  const bool photo = !file.empty();
  p->set_texture(photo ? file : kEmblem);
  // A photo gets 207 by 114, just inside the border, and the emblem 169 by 76. Covered crops a
  // photo of another shape so no gap is left; Centered keeps the emblem whole.
  const double inset = photo ? kFrame : 22;
  p->set_rect({{inset, inset}, {kThumb.size.x - inset * 2, kThumb.size.y - inset * 2}});
  p->set_stretch_mode(photo ? fw::StretchMode::KeepAspectCovered : fw::StretchMode::KeepAspectCentered);
  p->set_modulate(fw::Color(1, 1, 1, alpha));
}

}  // namespace

void SaveEntry::enter_tree() {
  // The label shows the default text when the entry first comes on screen.
  if (entered_) return;
  entered_ = true;
  // Text that show_record() set before the entry came on screen is not empty, so it stays.
  if (fw::Label* l = label(); l && l->text().empty()) l->set_text(default_text);
}

bool SaveEntry::has_data() const {
  const fw::Label* l = label();
  // A filled title starts with the slot number, as in "2 - ", so it cannot equal the default text.
  // A missing label counts as no data.
  return l && l->text() != default_text;
}

std::string SaveEntry::full_date(std::time_t t) {
  std::tm local{};
  // Converts to the machine's own time zone, so the same save reads differently after a change of
  // zone. localtime_r fills the caller's struct instead of a shared one.
  localtime_r(&t, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, "%a %-d %b %Y, %H:%M", &local);
  return buf;
}

std::string SaveEntry::contents(const Value& r) {
  std::string out;
  const Value& who = r["current_character"];
  out += who.is_text() ? who.as_text() : std::string("No customer yet");
  const std::optional<int> stage = roster::stage_of(r["current_body_type"].as_text());
  // Stages count from 0 and are shown from 1: a stage of 2 reads "body stage 3". The space after
  // the UTF-8 middle dot also ends its hex escape, which would otherwise take in the "b" of
  // "body".
  if (who.is_text() && stage)
    out += "  \xC2\xB7  body stage " + std::to_string(*stage + 1) + " of " + std::to_string(roster::kStages);
  const std::int64_t served = r["correct_orders"].as_int();
  out += "  \xC2\xB7  " + std::to_string(served) + (served == 1 ? " satisfied order" : " satisfied orders");
  return out;
}

std::string SaveEntry::accuracy(const Value& r) { return whole_or_real(r["order_accuracy"]) + "% accuracy"; }

void SaveEntry::show_record(int slot, const Value& record, std::optional<std::time_t> written,
                            const std::string& file) {
  // Null and an empty table both count as an empty slot; returning here keeps the record's fields
  // from being read.
  if (!record.is_table() || record.as_table().empty()) {
    show_empty();
    return;
  }
  frame_picture(picture(), file, 1.0);
  if (fw::Label* l = label()) l->set_text(std::to_string(slot) + " - " + record["savetitle"].as_text());
  if (fw::Label* d = details()) {
    // The when and how well on the first line, the who and how far on the second.
    const std::string when = written ? "Saved " + full_date(*written) + "  \xC2\xB7  " : std::string();
    d->set_text(when + accuracy(record) + "\n" + contents(record));
    d->show();
  }
  if (fw::Label* n = note()) n->hide();
}

void SaveEntry::show_empty(const std::string& damaged_file) {
  frame_picture(picture(), {}, 0.25);
  if (fw::Label* l = label()) l->set_text(default_text);
  if (fw::Label* d = details()) d->hide();
  if (fw::Label* n = note()) {
    n->set_visible(!damaged_file.empty());
    n->set_text("damaged file kept as " + damaged_file);
  }
}

std::unique_ptr<SaveEntry> SaveEntry::build() {
  auto entry = std::make_unique<SaveEntry>();
  // Stays valid after `entry` is returned, since moving a unique_ptr does not move the object it
  // owns. The two handlers at the end rely on this.
  SaveEntry* self = entry.get();
  entry->set_custom_minimum_size(kSize);
  entry->set_size(kSize);
  entry->set_style_override(DrawState::Normal, slot_box(palette::cream, palette::ink, 6));
  entry->set_style_override(DrawState::Hover,
                            slot_box(fw::Color::hex(0xFFF8EC), palette::noren_indigo_light, 6));
  entry->set_style_override(DrawState::Pressed, slot_box(palette::cream_dark, palette::noren_indigo, 2));
  entry->set_style_override(DrawState::Disabled, slot_box(palette::disabled, palette::ink_soft, 0));

  auto* thumb = entry->add<fw::Panel>("Thumb");
  thumb->set_rect(kThumb);
  // The frame, the picture and the labels all ignore the mouse so that a click on them reaches the
  // entry itself; the delete button takes its own clicks.
  thumb->set_mouse_filter(fw::MouseFilter::Ignore);
  fw::StyleBox inset = fw::StyleBox::flat(palette::cream_dark, 6);
  inset.with_border(palette::wood_dark, kFrame);
  thumb->set_style_override(inset);
  auto* shot = thumb->add<fw::TextureRect>("Picture", kEmblem);
  shot->set_expand(true);
  shot->set_mouse_filter(fw::MouseFilter::Ignore);
  frame_picture(shot, {}, 0.25);

  auto* title = entry->add<fw::Label>("Label");
  title->set_rect({{kText, 18}, {kTextW, 52}});
  title->set_mouse_filter(fw::MouseFilter::Ignore);
  const fw::TextStyle heading = title_style(type::h3, palette::noren_indigo);
  title->set_font_override(heading.font);
  title->set_font_size_override(heading.size);
  title->set_font_color_override(heading.color);
  title->set_clip_text(true);

  auto* details = entry->add<fw::Label>("Details");
  details->set_rect({{kText, 72}, {kTextW, 64}});
  details->set_mouse_filter(fw::MouseFilter::Ignore);
  details->set_font_size_override(type::small);
  details->set_font_color_override(palette::ink_soft);
  details->set_clip_text(true);
  details->hide();

  auto* note = entry->add<fw::Label>("Note");
  // Lies over the details (y 80 to 120 within 72 to 136), so the two must not show together:
  // show_record() hides this one and show_empty() hides the details.
  note->set_rect({{kText, 80}, {kTextW, 40}});
  note->set_mouse_filter(fw::MouseFilter::Ignore);
  note->set_font_size_override(type::small);
  note->set_font_color_override(palette::lantern_red);
  note->hide();

  auto* trash = entry->add<fw::Button>("Trash");
  trash->set_icon("assets/ui/loadsaveui/trash.png");
  trash->set_tooltip("Move this save to the trash");
  trash->set_rect({{kSize.x - kPad - kTrash + 8, (kSize.y - 92) * 0.5}, {kTrash, 92}});

  // The savecode is read at the click, so it can be set after build() returns.
  entry->pressed.connect([self] { self->save_clicked.emit(self->savecode); }, self);
  trash->pressed.connect([self] { self->save_trashed.emit(self); }, self);
  return entry;
}

void SaveEntry::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, [] { return std::unique_ptr<fw::Node>(build().release()); });
}

}  // namespace game
