#include "game/SpeechBox.h"
#include "framework/scene/NamedChild.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/RichTextLabel.h"
#include "game/BowlManager.h"
#include "game/Dialog.h"
#include "game/Globals.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/WalkthroughPhases.h"
#include "sound/Sound.h"

namespace game {

SpeechBox::SpeechBox(std::string name) : fw::Control(std::move(name)) {
  // The bubble itself never stops a click meant for what lies under it; its button does.
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void SpeechBox::ready() {
  label_ = fw::child<fw::RichTextLabel>(*this, "MessageBox/Text");
  skip_ = fw::child<fw::BaseButton>(*this, "MessageBox/DialogSkipButton");
  anim_ = fw::child<fw::AnimationPlayer>(*this, "Anim");
  cover_ = tree() ? dynamic_cast<fw::CanvasItem*>(tree()->first_tagged("screnn_cover")) : nullptr;
  if (anim_) anim_->animation_finished.connect([this](const std::string& n) { on_finished(n); }, this);
  if (skip_) skip_->pressed.connect([this] { skip(); }, this);
  player_manager().start_charcater_first_order.connect([this] { speak_order(); }, this);
  player_manager().character_positive_comment.connect([this](bool satisfied) { speak_reaction(satisfied); },
                                                      this);
  hide();
}

void SpeechBox::speak_order() { begin_line(dialog().orders(), "play"); }

void SpeechBox::speak_reaction(bool satisfied) {
  begin_line(satisfied ? dialog().compliment_dialog() : dialog().complain_dialog(), "comment");
}

void SpeechBox::begin_line(const std::string& line, const char* animation) {
  if (skip_) skip_->set_disabled(false);
  show();
  if (label_) label_->set_text(line);
  if (anim_) anim_->play(animation);
}

void SpeechBox::process(double dt) {
  if (anim_ && skip_ && anim_->is_playing() && anim_->current_position() >= kSkipLimit)
    skip_->set_disabled(true);
}

void SpeechBox::skip() {
  if (skip_) skip_->set_disabled(true);
  sound().play_click();
  show_cover(false);
  hide();
  if (anim_) anim_->seek(kSkipLimit);
}

void SpeechBox::on_finished(const std::string& name) {
  if (name != "comment") {
    bowl_manager().start_order();
    // The walkthrough element is unique within the screen the box sits on.
    const fw::Node* screen = parent() ? parent() : this;
    if (globals().walkthrough_mode)
      if (auto* w = dynamic_cast<WalkthroughPhases*>(screen->find_unique("walkthrough"))) w->change_phase(1);
  }
  show_cover(false);
  hide();
}

void SpeechBox::show_cover(bool shown) {
  if (fw::CanvasItem* c = cover_.get()) c->set_visible(shown);
}

}  // namespace game
