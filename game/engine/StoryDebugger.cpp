/*
 * Plays the scenes of the story's first arc one after another without a player, using a
 * StoryManager of its own. enter_tree loads the data, fills the queue and speeds up time; ready
 * then hands the data to the reader and starts the timer, so it depends on enter_tree having run.
 * From there tick drives everything, and scene_active decides whether it starts a scene or presses
 * NEXT. The manager's signals clear that flag, and exit_tree restores the time scale.
 */
#include "game/engine/StoryDebugger.h"

#include "framework/scene/SceneTree.h"
#include "framework/ui/ColorRect.h"
#include "game/engine/ContentManager.h"
#include "game/engine/ContentParser.h"
#include "game/engine/HUD.h"
#include "game/engine/Story1.h"
#include "game/engine/StoryManager.h"
#include "game/engine/StoryReader.h"
#include "game/ui/ElementMakers.h"
#include "game/ui/HouseStyle.h"

namespace game {

StoryDebugger::StoryDebugger(std::string name) : fw::Control(std::move(name)) {}

std::unique_ptr<StoryDebugger> StoryDebugger::build() {
  auto d = std::make_unique<StoryDebugger>();
  d->set_rect(fw::Rect2(0, 0, 1920, 1080));
  d->set_mouse_filter(fw::MouseFilter::Ignore);
  make::image(*d, "Backdrop", "assets/story/backdrop.png", fw::Rect2(0, 0, 1920, 1080));
  auto* veil = d->add<fw::ColorRect>("Veil");
  veil->set_color(fw::Color(palette::noren_indigo.r, palette::noren_indigo.g, palette::noren_indigo.b, 0.55));
  veil->set_rect(fw::Rect2(0, 0, 1920, 1080));
  veil->set_mouse_filter(fw::MouseFilter::Ignore);
  auto* title = d->add<fw::Label>("Title", "Story debugger");
  title->set_font_override("title");
  title->set_font_size_override(type::h2);
  title->set_font_color_override(palette::cream);
  title->set_rect(fw::Rect2(64, 40, 1200, 64));
  auto* status = d->add<fw::Label>("Status");
  status->set_font_size_override(type::small);
  status->set_font_color_override(palette::cream);
  status->set_rect(fw::Rect2(64, 108, 1790, 40));
  status->set_clip_text(true);
  d->status_ = status;
  d->manager_ = d->add_child(StoryManager::build());
  d->timer_ = d->add<fw::Timer>("TestTimer", 1.0, false);
  return d;
}

void StoryDebugger::enter_tree() {
  // Without the scale_taken_ test, a second call would save the raised speed as the normal one,
  // and exit_tree would then restore the wrong value.
  if (scale_taken_ || !tree()) return;
  data_ = Story1();
  test_queue.clear();
  started_.clear();
  scene_active = false;
  const auto& arcs = data_.story.as_table();
  test_class = arcs.empty() ? std::string() : arcs.begin()->first;
  // The variant is cut off, so "hall||v1" and "hall||v2" queue "hall" twice: one start per entry,
  // with the reader left to settle the variant.
  if (!arcs.empty())
    for (const auto& [key, _] : arcs.begin()->second.as_table())
      test_queue.push_back(key.substr(0, key.find("||")));
  saved_time_scale_ = tree()->time_scale();
  scale_taken_ = true;
  tree()->set_time_scale(test_speed);
}

void StoryDebugger::ready() {
  manager_->reader()->story = data_.story;
  manager_->parser()->cnode = manager_->hud()->dialogue();
  // Either signal frees the next tick to start a scene. content_done is needed as well, since a
  // scene that ends in an outcome shows no choices.
  manager_->choices_shown.connect([this] { scene_active = false; }, this);
  manager_->manager()->content_done.connect([this] { scene_active = false; }, this);
  manager_->scene_started.connect(
      [this](const std::string& key) {
        started_.push_back(key);
        show_status();
      },
      this);
  timer_->timeout.connect([this] { tick(); }, this);
  timer_->start(1.0);
  show_status();
}

void StoryDebugger::exit_tree() {
  if (scale_taken_ && tree()) tree()->set_time_scale(saved_time_scale_);
  scale_taken_ = false;
}

void StoryDebugger::tick() {
  if (!scene_active && !test_queue.empty()) {
    // Set before initialize, so that a signal raised during that call can still clear it.
    scene_active = true;
    // A copy, because pop_front destroys the element.
    const std::string key = test_queue.front();
    test_queue.pop_front();
    manager_->initialize(test_class, key);
  } else if (scene_active) {
    manager_->on_next_pressed();
  }
  // initialize emits scene_started before init_read, so the status drawn by that signal may still
  // show the previous variant; this call refreshes it.
  show_status();
}

void StoryDebugger::show_status() {
  if (!status_) return;
  std::string s = data_.ok() ? "" : "Story data refused: " + data_.error + "   ";
  s += "scene " +
       (started_.empty() ? std::string("-") : started_.back() + "||" + manager_->reader()->curr_variant);
  s += "   started " + std::to_string(started_.size()) + "   queued " + std::to_string(test_queue.size());
  s += "   speed " + std::to_string(static_cast<int>(test_speed)) + "x";
  // An empty queue is not enough, as the last scene may still be playing.
  if (test_queue.empty() && !scene_active) s += "   done";
  status_->set_text(s);
}

}  // namespace game
