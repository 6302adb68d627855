// ContentParser: shows one line in a rich-text label with a typewriter reveal. It applies the
// text filters, splits off a speaker tag ("who||text"), skips animation markers (and asks its
// ContentManager for the next line), and reveals the rest at `char_speed` seconds a character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/scene/Node.h"
#include "framework/scene/Tween.h"
#include "framework/ui/RichTextLabel.h"
#include "game/TrackedRef.h"

namespace game {

class ContentParser : public fw::Node {
 public:
  static constexpr std::string_view kMarker = "[animation]";

  explicit ContentParser(std::string name = "PARSER");

  // Seconds per counted character.
  double char_speed = 0.05;
  // The label lines are shown in; assigned by the host before anything is played.
  TrackedRef<fw::RichTextLabel> cnode;
  bool playing = false;
  // Texts that take no time in the reveal.
  const std::vector<std::string> codes{"[center]", "\n", "[color=#fff125]", "[/color]", "[animation]"};
  // The animation markers met so far (emptied by the manager when a content completes).
  std::vector<std::string> special_codes;
  // True while a stand-alone text (a choice's response) is shown rather than a line.
  bool single = false;
  // Placeholder -> replacement, applied in table order.
  fw::Value filters = fw::Value::Table{};
  // The text last handed to play_content.
  std::string content;

  // Starts revealing `text`; ignored while another text is being revealed.
  void play_content(const std::string& text, bool single = false);
  // Shows the whole text at once (only while revealing).
  void force_content();
  // Installs the filters and empties the label. A filter whose replacement holds its own key
  // (it would never stop replacing) is refused with a log line; the others are installed.
  // False when one was refused.
  bool init_filters(const fw::Value& table);
  void clear();
  // Abandons the text being revealed, without completing it or raising anything.
  void stop();
  // Applies the filters and the speaker split to the label's text.
  void apply_filters();
  // The counted length: the text without the `codes`, in characters.
  int get_length(std::string_view text) const;
  double get_duration(int length) const { return length * char_speed; }

  // The speaker tag (the part before "||").
  fw::Signal<const std::string&> avatar_detected;
  // The whole marker line.
  fw::Signal<const std::string&> animation_detected;
  // A stand-alone text has been shown whole.
  fw::Signal<> single_done;

 private:
  void reveal_finished();
  static bool filter_is_safe(const std::string& key, const fw::Value& value);

  fw::Tween* tween_ = nullptr;
};

}  // namespace game
