// A press held when the window loses the focus, through the real main loop over the headless
// backend: the held soup or the dragged noodle lets go, and the next press works as usual.
#include <gtest/gtest.h>
#include <memory>

#include "framework/app/App.h"
#include "framework/app/HeadlessBackend.h"
#include "framework/ui/Gui.h"
#include "game/BowlManager.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/IngredientButton.h"
#include "game/DragNDropPanel.h"
#include "game/Services.h"
#include "game/TableContent/Pot.h"
#include "game/harness/Harness.h"

namespace gametest {
namespace {

// Input is queued on the headless backend and takes effect when App::step runs, so each gesture is
// a press, move or release followed by steps. The control pointers are borrowed from the scene and
// must not be used after TearDown.
class FocusLossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<fw::HeadlessBackend>();
    // The raw pointer is taken before the move, because App owns the backend from then on.
    headless = backend.get();
    app = std::make_unique<fw::App>(std::move(backend));
    ASSERT_TRUE(app->open());
    fw::SceneTree& tree = app->tree();
    harness = std::make_unique<game::harness::Harness>(
        tree, game::harness::Options{.folder = "rc-focus", .gui = true});
    ASSERT_TRUE(harness->ok());
    fw::Gui* gui = harness->gui();
    // The fixture makes this link itself: the tests rely on a lost focus reaching release_pointer,
    // which ends the gesture in progress.
    app->focus_lost.connect([gui] { gui->release_pointer(); });

    auto screen = std::make_unique<fw::Control>("Screen");
    screen->set_rect({0, 0, 1920, 1080});
    auto table = tree.registry().instance("game/TableContent/TableContent");
    dynamic_cast<fw::Control*>(table.get())->set_position({0, 620});
    screen->add_child(std::move(table));
    screen->set_scene_root(true);
    tree.change_scene_to_node(std::move(screen), "table");
    game::globals().set_mood(50);
    steps(1);
    fw::Node* body = tree.current_scene()->find("TableContent/Body");
    soup = body->find_as<game::IngredientButton>("SauceArea/Grid/Sauce_dashi_stock");
    noodle = body->find_as<game::Noodle>("NoodleArea/CookingArea/NoodleContainer/Noodle_1");
    pot = body->find_as<game::Pot>("NoodleArea/CookingArea/Pot");
    ASSERT_TRUE(soup && noodle && pot);
  }
  void TearDown() override {
    // The harness was built on the app's tree, so it goes before the app.
    harness.reset();
    app.reset();
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) app->step();
  }
  fw::Vec2 centre(const fw::Control* c) {
    // Layout is brought up to date first, so the centre matches where the control is now.
    fw::Gui::update_layout(app->tree().root());
    return c->get_global_rect().center();
  }
  int poured() const { return game::bowl_manager().sauce_fill_amount; }

  fw::HeadlessBackend* headless = nullptr;
  std::unique_ptr<fw::App> app;
  std::unique_ptr<game::harness::Harness> harness;
  game::IngredientButton* soup = nullptr;
  game::Noodle* noodle = nullptr;
  game::Pot* pot = nullptr;
};

TEST_F(FocusLossTest, AHeldSoupStopsPouringAndTheNextHoldPours) {
  struct Case {
    const char* what;
    int held_before;  // frames of pouring before the focus goes (0: lost in the press's own batch)
  };
  const Case cases[] = {{"focus lost in the same batch as the press", 0},
                        {"focus lost after a while of pouring", 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting each case from a fresh bowl lets the amount poured be compared with the frames
    // held.
    game::bowl_manager().reset();
    headless->press(centre(soup));
    // With 0 no step runs here, so the press and the focus loss are both waiting when the next
    // step begins.
    steps(c.held_before);
    headless->lose_focus();
    steps(1);
    const int at_loss = poured();
    // Released over another window: this window never hears it.
    steps(30);
    EXPECT_EQ(poured(), at_loss) << "nothing pours while the window is away";
    // One frame of slack covers the step that delivers the loss: at most 21 after 20 frames held,
    // at most 1 after none.
    EXPECT_LE(at_loss, c.held_before + 1);

    headless->press(centre(soup));
    steps(10);
    headless->release(centre(soup));
    steps(1);
    // Pouring adds one unit a frame, so ten steps add 10 and the step that handles the release
    // adds nothing.
    EXPECT_EQ(poured(), at_loss + 10) << "the first hold after coming back pours";
  }
}

TEST_F(FocusLossTest, ADraggedNoodleIsDroppedAndTheNextDragCooks) {
  auto drag_towards_pot = [&](int moves) {
    for (int i = 1; i <= moves; ++i) {
      // Six moves end at 6/12, halfway to the pot, and twelve end on its centre. Both centres are
      // read again for every move.
      headless->move_pointer(fw::lerp(centre(noodle), centre(pot), i / 12.0));
      steps(1);
    }
  };
  headless->press(centre(noodle));
  drag_towards_pot(6);
  headless->lose_focus();
  // No release is sent for the first press, so only the focus loss can end that drag.
  steps(30);
  EXPECT_FALSE(pot->cooking);

  headless->press(centre(noodle));
  drag_towards_pot(12);
  headless->release(centre(pot));
  steps(1);
  EXPECT_TRUE(pot->cooking) << "the first drag after coming back reaches the pot";
}

}  // namespace
}  // namespace gametest
