// ShopDemo: a developer screen that plays the shop screen by itself, with the pointer, up to
// a moment worth a picture (a customer at a later stage, a soup being poured, a judged order
// being stamped) and holds the game there. The screenshot script photographs these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/scene/Node.h"
#include "framework/scene/SceneRegistry.h"

namespace game {

class ShopDemo : public fw::Node {
 public:
  enum class Moment { LaterStage, Ticket, Toast, Pouring, Dressed, Rating, BadBowl };

  explicit ShopDemo(Moment moment);

  // The demo screens: game/demos/ShopDemo/later_stage, .../ticket (the order just in),
  // .../toast (the same with an achievement announced over it),
  // .../pouring, .../dressed (the bowl ready to serve) and .../rating.
  static void register_in(fw::SceneRegistry& registry);

  void enter_tree() override;
  void ready() override;
  void process(double dt) override;

 private:
  struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
  };
  void plan();
  // Queues a step that waits for `ready`, then does `act`.
  void then(std::function<bool()> ready, std::function<void()> act = {});
  void pointer(bool down, const std::string& path);
  void move_to(const std::string& path);
  std::string key_of_image(const std::string& image) const;

  Moment moment_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int wait_frames_ = 0;
};

}  // namespace game
