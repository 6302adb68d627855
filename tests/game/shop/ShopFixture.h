// The services plus what a shop-screen test needs: the controls' input handler, and the
// harness's pointer and keys, which act only through synthetic input, as a player does.
#pragma once

#include <memory>
#include <string>

#include "framework/scene/InputEvent.h"
#include "framework/ui/Control.h"
#include "framework/ui/Gui.h"
#include "game/ServicesFixture.h"
#include "game/harness/Harness.h"

namespace gametest {

class ShopTest : public ServicesTest, protected game::harness::Driver {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    gui = harness->gui();
    drive(*tree);
  }

  game::harness::Options harness_options() const override { return {.gui = true}; }

  fw::Gui* gui = nullptr;
};

}  // namespace gametest
