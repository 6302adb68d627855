// SaveEntry: one save slot in the save/load panel, a wide paper button. It shows the slot's
// title ("2 - HARD JUL-3", or "NO DATA"), and for a slot in use a small picture of the shop as
// it was at that save, the full date and time of the save and what it holds (the customer, her body stage,
// satisfied orders, accuracy), so two slots are easy to tell apart. An empty slot whose last file was found
// damaged says where the damaged file was kept. Its delete button `Trash` asks the panel to move the file
// away.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/ui/Button.h"

namespace fw {
class Label;
class SceneRegistry;
class TextureRect;
}  // namespace fw

namespace game {

class SaveEntry : public fw::Button {
 public:
  static constexpr const char* kId = "game/ui/SaveEntry";
  static constexpr fw::Vec2 kSize{1080, 148};

  explicit SaveEntry(std::string name = "SaveEntry");

  // The slot's record name, "noodle" and the slot number.
  std::string savecode;
  const std::string default_text = "NO DATA";

  // The slot's record as read (null for an empty slot), with the time its file was written and
  // the picture kept beside it ("" when there is none: the game's emblem stands in).
  void show_record(int slot, const fw::Value& record, std::optional<std::time_t> written,
                   const std::string& picture = {});
  // An empty slot: "NO DATA", and the note on a damaged file kept aside when there is one.
  void show_empty(const std::string& damaged_file = {});
  bool has_data() const;

  fw::Label* label() const;
  fw::Label* details() const;
  fw::Label* note() const;
  fw::Button* trash() const;
  // The picture of the shop at the last save, in its frame `Thumb`.
  fw::TextureRect* picture() const;

  // Pressed: the slot's record name.
  fw::Signal<const std::string&> save_clicked;
  // Its delete button pressed: the entry itself.
  fw::Signal<SaveEntry*> save_trashed;

  void enter_tree() override;

  // "Wed 30 Dec 2026, 07:15".
  static std::string full_date(std::time_t t);
  // "Marumi · body stage 3 of 6 · 14 satisfied orders".
  static std::string contents(const fw::Value& record);
  // "67% accuracy".
  static std::string accuracy(const fw::Value& record);

  static std::unique_ptr<SaveEntry> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  bool entered_ = false;
};

}  // namespace game
