#include "game/SpeechBox.h"
#include "framework/ui/Build.h"
#include "framework/scene/AnimTracks.h"
#include "game/ui/ElementMakers.h"
#include "game/ui/HouseStyle.h"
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

std::unique_ptr<fw::Node> SpeechBox::build_scene() {
  using namespace fw::build;
  fw::TextureRect* bubble = nullptr;
  fw::RichTextLabel* text = nullptr;
  // The bubble sits left of the customer, its tail turned to point at her.
  auto sb = with(
      std::make_unique<SpeechBox>(), {.rect = fw::Rect2{0, 0, 760, 260}},
      {keep(bubble, with(make::picture("MessageBox", make::shop_art("speech_box.png"), {0, 0, 760, 260}),
                         {.pivot = fw::Vec2{740, 150}, .flip_h = true},
                         {keep(text, rich_text("Text", {.rect = fw::Rect2{44, 46, 616, 136},
                                                        .mouse = fw::MouseFilter::Ignore,
                                                        .font_size = type::h3,
                                                        .font_color = palette::ink})),
                          texture_button("DialogSkipButton", {.rect = fw::Rect2{486, 186, 150, 60},
                                                              .tooltip = "Skip",
                                                              .normal = make::shop_art("skip_button.png"),
                                                              .expand = true})}))});
  auto line = [&](double length, double reveal_from, double reveal_to) {
    fw::Animation a(length);
    a.track(fw::anim::scale(*bubble), {{0.0, {0.7, 0.7}}, {0.16, {1.04, 1.04}}, {0.26, {1, 1}}});
    // It fades in as it pops up, and out over its last moment instead of vanishing.
    a.track(
        fw::anim::modulate(*bubble),
        {{0.0, {1, 1, 1, 0}}, {0.14, {1, 1, 1, 1}}, {length - 0.25, {1, 1, 1, 1}}, {length, {1, 1, 1, 0}}});
    a.track(
        fw::anim::property<double>(*text, [](fw::RichTextLabel& t, double p) { t.set_percent_visible(p); }),
        {{0.0, 0.0}, {reveal_from, 0.0}, {reveal_to, 1.0}});
    return a;
  };
  // The order line types itself out and stays until the order comes, which is soon after the
  // last moment it can be skipped, so a skip brings the ticket almost at once. A reaction is
  // shorter to type.
  sb->add_child(animation_player("Anim", {.animations = {{"play", line(kSkipLimit + 0.3, 0.25, 2.3)},
                                                         {"comment", line(3.4, 0.2, 1.1)}}}));
  return sb;
}

}  // namespace game
