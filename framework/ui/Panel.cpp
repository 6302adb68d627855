/*
 * Fills the control's whole rectangle with its own style if set, otherwise the theme's panel
 * style.
 */
#include "framework/ui/Panel.h"

#include "framework/ui/Theme.h"

namespace fw {

Panel::Panel(std::string name) : Control(std::move(name)) {}

const StyleBox& Panel::style() const { return style_ ? *style_ : theme().panel; }

void Panel::draw(Canvas& canvas) { style().draw(canvas, Rect2({}, size())); }

}  // namespace fw
