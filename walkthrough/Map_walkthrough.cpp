// The walkthrough screen: the shop screen with the guide placed beside its preparation table.
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/AnimTracks.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/Timer.h"
#include "game/ui/Prompt.h"
#include "walkthrough/WalkthroughEnding.h"
#include "walkthrough/walkthrough.h"

namespace game {

using fw::Animation;
using fw::Interpolation;

std::unique_ptr<fw::Node> walkthrough::build_scene(const fw::SceneRegistry& registry) {
  auto w = std::make_unique<walkthrough>();
  w->set_unique_name(true);
  for (int phase = 1; phase <= 6; ++phase) w->add<WalkthroughHighlight>("phase" + std::to_string(phase));

  auto* hint = w->add<WalkthroughHint>("text");
  auto* text_anim = w->add<fw::AnimationPlayer>("text_anim");
  {
    // The card rises a little into place as it fades in.
    Animation a(0.35);
    a.track(fw::anim::visible(*hint), {{0.0, true}}, Interpolation::Discrete);
    a.track(fw::anim::modulate(*hint), {{0.0, {1, 1, 1, 0}}, {0.3, {1, 1, 1, 1}}});
    a.track(fw::anim::property<double>(*hint, [](WalkthroughHint& h, double r) { h.rise = r; }),
            {{0.0, -18.0}, {0.3, 2.0}, {0.35, 0.0}});
    text_anim->add_animation("show", std::move(a));
  }
  auto* timer = w->add<fw::Timer>("Timer", kClosingDelay, true);
  timer->set_one_shot(true);

  auto* ending = w->add<fw::Control>("ending");
  ending->set_rect({0, 0, 1920, 1080});
  ending->set_mouse_filter(fw::MouseFilter::Ignore);
  // The question and its celebration play while the game waits for the answer.
  ending->set_pause_mode(fw::PauseMode::Always);
  if (std::unique_ptr<fw::Node> prompt = registry.instance(Prompt::kId)) {
    prompt->set_name("Prompt");
    ending->add_child(std::move(prompt));
  }
  // Above the question's dimmed backdrop, so the paper keeps its colours.
  auto* festive = ending->add<fw::CanvasLayer>("Festive", Prompt::kLayer + 1);
  auto* confetti = festive->add<WalkthroughConfetti>();
  auto* ending_anim = ending->add<fw::AnimationPlayer>("ending_anim");
  {
    Animation a(2.8);
    a.track(fw::anim::visible(*ending), {{0.0, true}}, Interpolation::Discrete);
    a.track(fw::anim::property<double>(*confetti, [](WalkthroughConfetti& c, double p) { c.progress = p; }),
            {{0.0, 0.0}, {2.8, 1.0}});
    ending_anim->add_animation("show", std::move(a));
  }
  return w;
}

std::unique_ptr<fw::Node> walkthrough::build_screen(const fw::SceneRegistry& registry) {
  std::unique_ptr<fw::Node> map = registry.instance("game/Map");
  if (!map) return map;
  fw::Node* table = map->find("TableContent");
  fw::Node* guide = map->add_child(build_scene(registry));
  // Beside the table: drawn over it, under the screen cover and the dialogs.
  const auto& kids = map->children();
  for (std::size_t i = 0; i < kids.size(); ++i)
    if (kids[i].get() == table) {
      map->move_child(guide, i + 1);
      break;
    }
  return map;
}

void walkthrough::register_in(fw::SceneRegistry& registry) {
  registry.add(kScreenId, [&registry] { return build_screen(registry); });
}

}  // namespace game
