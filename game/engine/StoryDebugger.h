// StoryDebugger: a developer screen that plays every entry of the main story unattended, at
// `test_speed` times the normal pace. Each tick of its timer starts the next queued scene or
// presses NEXT; a scene that reaches its choices or the end of its lines lets the next one
// start. It never takes a choice. The global time scale it sets is put back when it leaves.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "framework/scene/Node.h"
#include "framework/scene/Timer.h"
#include "framework/ui/Control.h"
#include "framework/ui/Label.h"
#include "game/engine/StoryData.h"

namespace game {

class StoryManager;

class StoryDebugger : public fw::Control {
 public:
  static constexpr const char* kId = "game/engine/StoryDebugger";

  explicit StoryDebugger(std::string name = "StoryDebugger");
  static std::unique_ptr<StoryDebugger> build();

  double test_speed = 20.0;
  std::string test_class;
  std::deque<std::string> test_queue;
  bool scene_active = false;

  StoryManager* manager() const { return manager_; }
  fw::Timer* timer() const { return timer_; }
  // Scenes started so far, in order.
  const std::vector<std::string>& started() const { return started_; }

  void enter_tree() override;
  void ready() override;
  void exit_tree() override;

 private:
  void tick();
  void show_status();

  StoryData data_;
  StoryManager* manager_ = nullptr;
  fw::Timer* timer_ = nullptr;
  fw::Label* status_ = nullptr;
  std::vector<std::string> started_;
  double saved_time_scale_ = 1.0;
  bool scale_taken_ = false;
};

}  // namespace game
