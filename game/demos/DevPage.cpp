/*
 * Makes the three nodes that open a developer screen and hands them to the caller, who owns them
 * and adds them to the page. The backdrop comes first and the two texts after it, so in child
 * order they follow the picture they sit on.
 */
#include "game/demos/DevPage.h"

#include "framework/ui/Build.h"
#include "game/demos/GalleryBackdrop.h"
#include "game/ui/HouseStyle.h"

namespace game::dev_page {

using namespace fw::build;

std::vector<std::unique_ptr<fw::Node>> backdrop(const std::string& title, const std::string& subtitle) {
  // Filled by push_back because unique_ptr cannot be copied, which a braced list would require.
  std::vector<std::unique_ptr<fw::Node>> out;
  out.push_back(node<GalleryBackdrop>(""));
  out.push_back(label("Heading", {.rect = fw::Rect2(0, 46, 1920, 90),
                                  .text = title,
                                  .align = fw::HAlign::Center,
                                  .font_size = type::h1,
                                  .font_color = palette::cream,
                                  .font = "title",
                                  .outline = Outline{5, palette::ink}}));
  // Ends at y 168, ten above the bottom of the noren's flaps, so both texts stay on the cloth.
  out.push_back(label("Subheading", {.rect = fw::Rect2(0, 128, 1920, 40),
                                     .text = subtitle,
                                     .align = fw::HAlign::Center,
                                     .font_size = type::body,
                                     .font_color = palette::gold}));
  return out;
}

}  // namespace game::dev_page
