// The shop test's services, input handler and pointer helpers, plus the screens around the
// shop: boot, disclaimer, menu, settings and the tutorial offer.
#pragma once

#include <string>

#include "game/SceneTransition.h"
#include "game/intro/Intro.h"
#include "game/shop/ShopFixture.h"

namespace gametest {

class MenusTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    game::Intro::register_in(tree->registry());
  }

  // Runs frames until the fade has opened again (at most `limit`).
  void until_faded_in(int limit = 120) {
    for (int i = 0; i < limit && transition_busy(); ++i) frames(1);
  }
  bool transition_busy() { return g().transition()->anim()->is_playing(); }
  const std::string& screen() const { return tree->current_scene_id(); }
};

}  // namespace gametest
