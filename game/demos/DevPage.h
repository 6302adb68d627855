// DevPage: the set the developer screens share — the gallery's wall, noren and counter, the
// screen's name on the noren and a line under it saying what the screen is for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/scene/Node.h"

namespace game::dev_page {

// The backdrop, title and subtitle, to go first among a developer screen's children.
std::vector<std::unique_ptr<fw::Node>> backdrop(const std::string& title, const std::string& subtitle);

}  // namespace game::dev_page
