// Build: a small declarative kit for element trees, so that a builder reads like the layout
// it makes.
//
//   using namespace fw::build;
//   return panel("Settings", {.rect = {680, 236, 560, 680}},
//                {label("Title", {.rect = {40, 28, 480, 64}, .text = "Settings", .font_size = 56}),
//                 vbox("Content", {.rect = {40, 140, 480, 500}, .separation = 12},
//                      {hslider("Volume", {.min_size = {300, 44}, .max = 1, .step = 0.01}),
//                       keep(fullscreen_, check_box("FullScreen", {.text = "Full screen"}))})});
//
// Every maker takes the element's name, an option struct and its children, and returns the
// element, fully set up, as a typed `std::unique_ptr`. Options left out keep the element's
// own defaults. In an option struct the fields shared by all elements come first, in this
// order, and the element's own fields after them (designated initialisers must follow the
// declaration order):
//
//   controls: rect, position, size, min_size, scale, rotation, pivot, mouse, focus, h_flags,
//             v_flags, stretch_ratio, tooltip, theme, visible, modulate, self_modulate,
//             z_index, tags, unique, pause
//   Node2D:   position, scale, rotation, visible, modulate, self_modulate, z_index, tags,
//             unique, pause
//   others:   tags, unique, pause
//
// Children join in the order written, after the element's options are applied. A child may
// be null (left out) or a list made by `each`. `keep(ptr, maker(...))` stores a typed pointer
// to an element while the tree is written; `node<MyScript>("Name", {...}, {...})` makes a
// script node with the options of the framework class it derives from, and `with(std::
// make_unique<MyScript>(args...), {...}, {...})` does the same for a script that takes
// constructor arguments.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/audio/AudioPlayer.h"
#include "framework/core/Math.h"
#include "framework/render/GradientTexture.h"
#include "framework/render/Sprite.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/CanvasItem.h"
#include "framework/scene/Node.h"
#include "framework/scene/Timer.h"
#include "framework/ui/BitMask.h"
#include "framework/ui/BoxContainer.h"
#include "framework/ui/Button.h"
#include "framework/ui/CenterContainer.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Control.h"
#include "framework/ui/FillMode.h"
#include "framework/ui/GridContainer.h"
#include "framework/ui/HBoxContainer.h"
#include "framework/ui/HSlider.h"
#include "framework/ui/Label.h"
#include "framework/ui/MarginContainer.h"
#include "framework/ui/Panel.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/RichTextLabel.h"
#include "framework/ui/Slider.h"
#include "framework/ui/Stretch.h"
#include "framework/ui/StyleBox.h"
#include "framework/ui/TextEdit.h"
#include "framework/ui/TextureButton.h"
#include "framework/ui/TextureProgress.h"
#include "framework/ui/TextureRect.h"
#include "framework/ui/Theme.h"
#include "framework/ui/VBoxContainer.h"
#include "framework/ui/VSlider.h"

namespace fw::build {

// --- children ---

// One entry of a children list: an element, nothing, or a run of elements made by `each`.
class Child {
 public:
  Child(std::nullptr_t) {}
  template <typename T>
  requires std::derived_from<T, Node> Child(std::unique_ptr<T> node) {
    if (node) nodes_.push_back(std::move(node));
  }
  Child(std::vector<std::unique_ptr<Node>> nodes) : nodes_(std::move(nodes)) {}

  // Moves the elements under `parent` (a children list is read once).
  void add_to(Node& parent) const {
    for (auto& n : nodes_)
      if (n) parent.add_child(std::move(n));
    nodes_.clear();
  }

 private:
  // Mutable: an initializer list hands out its entries as const.
  mutable std::vector<std::unique_ptr<Node>> nodes_;
};

using Children = std::initializer_list<Child>;

inline void add_children(Node& parent, Children children) {
  for (const Child& c : children) c.add_to(parent);
}

// `count` elements made by `make(i)` for i = 0 .. count-1, for a children list.
template <typename F>
std::vector<std::unique_ptr<Node>> each(int count, F&& make) {
  std::vector<std::unique_ptr<Node>> out;
  out.reserve(static_cast<std::size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) out.push_back(make(i));
  return out;
}

// One element per entry of `items`, made by `make(item)`.
template <typename Items, typename F>
std::vector<std::unique_ptr<Node>> each_of(const Items& items, F&& make) {
  std::vector<std::unique_ptr<Node>> out;
  for (const auto& item : items) out.push_back(make(item));
  return out;
}

// Stores a pointer to `node` in `out` and hands the node on: `keep(title_, label(...))`.
template <typename P, typename T>
requires std::derived_from<T, P> std::unique_ptr<T> keep(P*& out, std::unique_ptr<T> node) {
  out = node.get();
  return node;
}

// --- option structs ---

// Label outline: width in pixels and colour.
struct Outline {
  int width = 0;
  Color color{0, 0, 0, 1};
};

// A button's look for one state, replacing the theme's.
struct StateStyle {
  BaseButton::DrawState state{};
  StyleBox style{};
};

// An animation an AnimationPlayer starts with.
struct NamedAnimation {
  std::string name{};
  Animation animation{};
};

#define FW_BUILD_NODE_FIELDS                                                           \
  std::vector<std::string> tags{}; /* tags added to the node */                        \
  bool unique = false;             /* marked unique within its screen (find_unique) */ \
  std::optional<PauseMode> pause{};

#define FW_BUILD_CANVAS_FIELDS          \
  std::optional<bool> visible{};        \
  std::optional<Color> modulate{};      \
  std::optional<Color> self_modulate{}; \
  std::optional<int> z_index{};

#define FW_BUILD_CONTROL_FIELDS                                                  \
  std::optional<Rect2> rect{};                                                   \
  std::optional<Vec2> position{};                                                \
  std::optional<Vec2> size{};                                                    \
  std::optional<Vec2> min_size{};                                                \
  std::optional<Vec2> scale{};                                                   \
  std::optional<double> rotation{};                                              \
  std::optional<Vec2> pivot{};                                                   \
  std::optional<MouseFilter> mouse{};                                            \
  std::optional<FocusMode> focus{};                                              \
  std::optional<int> h_flags{}; /* size_flags:: bits */                          \
  std::optional<int> v_flags{};                                                  \
  std::optional<double> stretch_ratio{};                                         \
  std::string tooltip{};                                                         \
  std::shared_ptr<const Theme> theme{}; /* a look of its own for this subtree */ \
  FW_BUILD_CANVAS_FIELDS                                                         \
  FW_BUILD_NODE_FIELDS

#define FW_BUILD_NODE2D_FIELDS      \
  std::optional<Vec2> position{};   \
  std::optional<Vec2> scale{};      \
  std::optional<double> rotation{}; \
  FW_BUILD_CANVAS_FIELDS            \
  FW_BUILD_NODE_FIELDS

#define FW_BUILD_BUTTON_FIELDS                                                 \
  std::optional<bool> disabled{};                                              \
  std::optional<bool> toggle{};  /* toggle mode */                             \
  std::optional<bool> pressed{}; /* toggle mode: starts pressed (no signal) */ \
  std::optional<BaseButton::ActionMode> action{};                              \
  std::optional<bool> keep_pressed_outside{};                                  \
  std::function<void()> on_pressed{}; /* connected to `pressed` */

#define FW_BUILD_RANGE_FIELDS    \
  std::optional<double> min{};   \
  std::optional<double> max{};   \
  std::optional<double> step{};  \
  std::optional<double> value{}; \
  std::function<void(double)> on_value_changed{};

struct NodeOptions {
  FW_BUILD_NODE_FIELDS
};

struct Node2DOptions {
  FW_BUILD_NODE2D_FIELDS
};

struct SpriteOptions {
  FW_BUILD_NODE2D_FIELDS
  std::string texture{};
  std::optional<bool> centered{};
  std::optional<Vec2> offset{};
  std::optional<bool> flip_h{};
  std::optional<bool> flip_v{};
  std::optional<Rect2> region{};
};

struct LayerOptions {
  FW_BUILD_NODE_FIELDS
  int layer = 1;
};

struct ControlOptions {
  FW_BUILD_CONTROL_FIELDS
};

struct LabelOptions {
  FW_BUILD_CONTROL_FIELDS
  std::string text{};
  std::optional<HAlign> align{};
  std::optional<VAlign> valign{};
  std::optional<bool> autowrap{};
  std::optional<bool> clip_text{};
  std::optional<bool> uppercase{};
  std::optional<int> font_size{};
  std::optional<Color> font_color{};
  std::optional<std::string> font{};  // a role ("title", "bold") or a font path
  std::optional<Outline> outline{};
  std::optional<int> visible_characters{};
  std::optional<double> percent_visible{};
};

struct RichTextOptions {
  FW_BUILD_CONTROL_FIELDS
  std::string text{};  // BBCode
  std::optional<int> font_size{};
  std::optional<Color> font_color{};  // the default colour of untagged text
  std::optional<bool> fit_content{};  // grows to the height of its text
  std::optional<int> visible_characters{};
  std::optional<double> percent_visible{};
};

struct ButtonOptions {
  FW_BUILD_CONTROL_FIELDS
  FW_BUILD_BUTTON_FIELDS
  std::string text{};
  std::string icon{};
  std::optional<Button::Align> align{};
  std::optional<bool> flat{};
  std::optional<int> font_size{};
  std::optional<Color> font_color{};
  std::optional<std::string> font{};
  std::vector<StateStyle> styles{};
  std::function<void(bool)> on_toggled{};
};

struct TextureButtonOptions {
  FW_BUILD_CONTROL_FIELDS
  FW_BUILD_BUTTON_FIELDS
  std::string normal{};
  std::string pressed_texture{};
  std::string hover{};
  std::string disabled_texture{};
  std::string focused{};
  std::optional<bool> expand{};  // stretch to the rectangle instead of the image's size
  std::optional<StretchMode> stretch{};
  std::optional<bool> flip_h{};
  std::optional<bool> flip_v{};
  std::optional<BitMask> click_mask{};
};

struct SliderOptions {
  FW_BUILD_CONTROL_FIELDS
  FW_BUILD_RANGE_FIELDS
  std::optional<bool> editable{};
  std::optional<double> key_step{};
};

struct ProgressBarOptions {
  FW_BUILD_CONTROL_FIELDS
  FW_BUILD_RANGE_FIELDS
  std::optional<FillMode> fill_mode{};
  std::optional<Color> fill_color{};
  std::optional<Color> background_color{};
  std::shared_ptr<const GradientTexture> background_gradient{};
  std::optional<bool> show_percentage{};
};

struct TextureProgressOptions {
  FW_BUILD_CONTROL_FIELDS
  FW_BUILD_RANGE_FIELDS
  std::string under{};
  std::string progress{};
  std::string over{};
  std::optional<Color> tint_under{};
  std::optional<Color> tint_progress{};
  std::optional<Color> tint_over{};
  std::optional<FillMode> fill_mode{};
  std::optional<bool> expand{};
};

struct TextureRectOptions {
  FW_BUILD_CONTROL_FIELDS
  std::string texture{};
  std::optional<bool> expand{};  // stretch to the rectangle instead of the image's size
  std::optional<StretchMode> stretch{};
  std::optional<bool> flip_h{};
  std::optional<bool> flip_v{};
};

struct ColorRectOptions {
  FW_BUILD_CONTROL_FIELDS
  std::optional<Color> color{};
};

struct PanelOptions {
  FW_BUILD_CONTROL_FIELDS
  std::optional<StyleBox> style{};
};

struct BoxOptions {
  FW_BUILD_CONTROL_FIELDS
  std::optional<double> separation{};
  std::optional<BoxContainer::Alignment> alignment{};
};

struct GridOptions {
  FW_BUILD_CONTROL_FIELDS
  std::optional<int> columns{};
  std::optional<double> h_separation{};
  std::optional<double> v_separation{};
};

// Margins: left, top, right, bottom.
struct Margins {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct MarginOptions {
  FW_BUILD_CONTROL_FIELDS
  std::optional<Margins> margins{};
};

struct TextEditOptions {
  FW_BUILD_CONTROL_FIELDS
  std::string text{};
  std::string placeholder{};
  std::optional<bool> multiline{};
  std::optional<std::size_t> max_length{};
  std::optional<bool> editable{};
  std::function<void(const std::string&)> on_text_changed{};
  std::function<void(const std::string&)> on_text_submitted{};
};

struct TimerOptions {
  FW_BUILD_NODE_FIELDS
  std::optional<double> wait{};
  std::optional<bool> one_shot{};
  std::optional<bool> autostart{};
  std::optional<bool> paused{};
  std::function<void()> on_timeout{};
};

struct AudioOptions {
  FW_BUILD_NODE_FIELDS
  std::string stream{};  // a resource path
  std::optional<std::string> bus{};
  std::optional<double> volume_db{};
  std::optional<bool> autoplay{};
};

struct AnimationPlayerOptions {
  FW_BUILD_NODE_FIELDS
  std::vector<NamedAnimation> animations{};
  std::string autoplay{};
};

#undef FW_BUILD_NODE_FIELDS
#undef FW_BUILD_CANVAS_FIELDS
#undef FW_BUILD_CONTROL_FIELDS
#undef FW_BUILD_NODE2D_FIELDS
#undef FW_BUILD_BUTTON_FIELDS
#undef FW_BUILD_RANGE_FIELDS

// --- applying options ---

template <typename O>
void apply_node(Node& n, const O& o) {
  for (const std::string& t : o.tags) n.add_tag(t);
  if (o.unique) n.set_unique_name(true);
  if (o.pause) n.set_pause_mode(*o.pause);
}

template <typename O>
void apply_canvas(CanvasItem& c, const O& o) {
  if (o.visible) c.set_visible(*o.visible);
  if (o.modulate) c.set_modulate(*o.modulate);
  if (o.self_modulate) c.set_self_modulate(*o.self_modulate);
  if (o.z_index) c.set_z_index(*o.z_index);
  apply_node(c, o);
}

template <typename O>
void apply_node2d(Node2D& n, const O& o) {
  if (o.position) n.set_position(*o.position);
  if (o.scale) n.set_scale(*o.scale);
  if (o.rotation) n.set_rotation(*o.rotation);
  apply_canvas(n, o);
}

// The fields every control shares. The element's own fields are applied before these, so the
// rectangle is set once the content (text, image) that decides the minimum size is known.
template <typename O>
void apply_control(Control& c, const O& o) {
  if (o.min_size) c.set_custom_minimum_size(*o.min_size);
  if (o.rect) c.set_rect(*o.rect);
  if (o.position) c.set_position(*o.position);
  if (o.size) c.set_size(*o.size);
  if (o.scale) c.set_scale(*o.scale);
  if (o.rotation) c.set_rotation(*o.rotation);
  if (o.pivot) c.set_pivot_offset(*o.pivot);
  if (o.mouse) c.set_mouse_filter(*o.mouse);
  if (o.focus) c.set_focus_mode(*o.focus);
  if (o.h_flags) c.set_h_size_flags(*o.h_flags);
  if (o.v_flags) c.set_v_size_flags(*o.v_flags);
  if (o.stretch_ratio) c.set_stretch_ratio(*o.stretch_ratio);
  if (!o.tooltip.empty()) c.set_tooltip(o.tooltip);
  if (o.theme) c.set_theme(o.theme);
  apply_canvas(c, o);
}

template <typename O>
void apply_button(BaseButton& b, const O& o) {
  if (o.toggle) b.set_toggle_mode(*o.toggle);
  if (o.pressed) b.set_pressed_no_signal(*o.pressed);
  if (o.disabled) b.set_disabled(*o.disabled);
  if (o.action) b.set_action_mode(*o.action);
  if (o.keep_pressed_outside) b.set_keep_pressed_outside(*o.keep_pressed_outside);
  if (o.on_pressed) b.pressed.connect(o.on_pressed, &b);
}

template <typename O>
void apply_range(Range& r, const O& o) {
  // The bounds first, so the value is clamped to the right range.
  if (o.min) r.set_min(*o.min);
  if (o.max) r.set_max(*o.max);
  if (o.step) r.set_step(*o.step);
  if (o.value) r.set_value(*o.value);
  if (o.on_value_changed) r.value_changed.connect(o.on_value_changed, &r);
}

void apply(Node& n, const NodeOptions& o);
void apply(Node2D& n, const Node2DOptions& o);
void apply(Sprite& s, const SpriteOptions& o);
void apply(CanvasLayer& l, const LayerOptions& o);
void apply(Control& c, const ControlOptions& o);
void apply(Label& l, const LabelOptions& o);
void apply(RichTextLabel& l, const RichTextOptions& o);
void apply(Button& b, const ButtonOptions& o);
void apply(TextureButton& b, const TextureButtonOptions& o);
void apply(Slider& s, const SliderOptions& o);
void apply(ProgressBar& p, const ProgressBarOptions& o);
void apply(TextureProgress& p, const TextureProgressOptions& o);
void apply(TextureRect& t, const TextureRectOptions& o);
void apply(ColorRect& c, const ColorRectOptions& o);
void apply(Panel& p, const PanelOptions& o);
void apply(BoxContainer& b, const BoxOptions& o);
void apply(GridContainer& g, const GridOptions& o);
void apply(MarginContainer& m, const MarginOptions& o);
void apply(TextEdit& t, const TextEditOptions& o);
void apply(Timer& t, const TimerOptions& o);
void apply(AudioPlayer& a, const AudioOptions& o);
void apply(AnimationPlayer& a, const AnimationPlayerOptions& o);

// The option struct of the most specific framework class `T` derives from.
template <typename T>
auto options_of() {
  if constexpr (std::derived_from<T, TextureButton>)
    return TextureButtonOptions{};
  else if constexpr (std::derived_from<T, Button>)
    return ButtonOptions{};
  else if constexpr (std::derived_from<T, Slider>)
    return SliderOptions{};
  else if constexpr (std::derived_from<T, ProgressBar>)
    return ProgressBarOptions{};
  else if constexpr (std::derived_from<T, TextureProgress>)
    return TextureProgressOptions{};
  else if constexpr (std::derived_from<T, Label>)
    return LabelOptions{};
  else if constexpr (std::derived_from<T, RichTextLabel>)
    return RichTextOptions{};
  else if constexpr (std::derived_from<T, TextureRect>)
    return TextureRectOptions{};
  else if constexpr (std::derived_from<T, ColorRect>)
    return ColorRectOptions{};
  else if constexpr (std::derived_from<T, Panel>)
    return PanelOptions{};
  else if constexpr (std::derived_from<T, BoxContainer>)
    return BoxOptions{};
  else if constexpr (std::derived_from<T, GridContainer>)
    return GridOptions{};
  else if constexpr (std::derived_from<T, MarginContainer>)
    return MarginOptions{};
  else if constexpr (std::derived_from<T, TextEdit>)
    return TextEditOptions{};
  else if constexpr (std::derived_from<T, Control>)
    return ControlOptions{};
  else if constexpr (std::derived_from<T, Sprite>)
    return SpriteOptions{};
  else if constexpr (std::derived_from<T, Node2D>)
    return Node2DOptions{};
  else if constexpr (std::derived_from<T, CanvasLayer>)
    return LayerOptions{};
  else if constexpr (std::derived_from<T, Timer>)
    return TimerOptions{};
  else if constexpr (std::derived_from<T, AudioPlayer>)
    return AudioOptions{};
  else if constexpr (std::derived_from<T, AnimationPlayer>)
    return AnimationPlayerOptions{};
  else
    return NodeOptions{};
}

template <typename T>
using OptionsOf = decltype(options_of<T>());

// Sets up an element made elsewhere (a script with constructor arguments) and adds its
// children: `with(std::make_unique<Gauge>(max), {.rect = ...}, {...})`.
template <typename T>
std::unique_ptr<T> with(std::unique_ptr<T> node, const OptionsOf<T>& options = {}, Children children = {}) {
  apply(*node, options);
  add_children(*node, children);
  return node;
}

// An element of type `T` (a framework class or a script) named `name`. A script made
// without a name keeps its own when `name` is empty.
template <typename T>
std::unique_ptr<T> node(std::string name, const OptionsOf<T>& options = {}, Children children = {}) {
  std::unique_ptr<T> n;
  if constexpr (std::is_default_constructible_v<T>) {
    n = std::make_unique<T>();
    if (!name.empty()) n->set_name(std::move(name));
  } else {
    n = std::make_unique<T>(std::move(name));
  }
  return with(std::move(n), options, children);
}

// --- makers ---

inline std::unique_ptr<Node> plain(std::string name, const NodeOptions& o = {}, Children c = {}) {
  return node<Node>(std::move(name), o, c);
}
inline std::unique_ptr<Node2D> node2d(std::string name, const Node2DOptions& o = {}, Children c = {}) {
  return node<Node2D>(std::move(name), o, c);
}
inline std::unique_ptr<Sprite> sprite(std::string name, const SpriteOptions& o = {}, Children c = {}) {
  return node<Sprite>(std::move(name), o, c);
}
inline std::unique_ptr<CanvasLayer> layer(std::string name, const LayerOptions& o = {}, Children c = {}) {
  return node<CanvasLayer>(std::move(name), o, c);
}
inline std::unique_ptr<Control> control(std::string name, const ControlOptions& o = {}, Children c = {}) {
  return node<Control>(std::move(name), o, c);
}
inline std::unique_ptr<Label> label(std::string name, const LabelOptions& o = {}, Children c = {}) {
  return node<Label>(std::move(name), o, c);
}
inline std::unique_ptr<RichTextLabel> rich_text(std::string name, const RichTextOptions& o = {},
                                                Children c = {}) {
  return node<RichTextLabel>(std::move(name), o, c);
}
inline std::unique_ptr<Button> button(std::string name, const ButtonOptions& o = {}, Children c = {}) {
  return node<Button>(std::move(name), o, c);
}
inline std::unique_ptr<CheckBox> check_box(std::string name, const ButtonOptions& o = {}, Children c = {}) {
  return node<CheckBox>(std::move(name), o, c);
}
inline std::unique_ptr<TextureButton> texture_button(std::string name, const TextureButtonOptions& o = {},
                                                     Children c = {}) {
  return node<TextureButton>(std::move(name), o, c);
}
inline std::unique_ptr<HSlider> hslider(std::string name, const SliderOptions& o = {}, Children c = {}) {
  return node<HSlider>(std::move(name), o, c);
}
inline std::unique_ptr<VSlider> vslider(std::string name, const SliderOptions& o = {}, Children c = {}) {
  return node<VSlider>(std::move(name), o, c);
}
inline std::unique_ptr<ProgressBar> progress_bar(std::string name, const ProgressBarOptions& o = {},
                                                 Children c = {}) {
  return node<ProgressBar>(std::move(name), o, c);
}
inline std::unique_ptr<TextureProgress> texture_progress(std::string name,
                                                         const TextureProgressOptions& o = {},
                                                         Children c = {}) {
  return node<TextureProgress>(std::move(name), o, c);
}
inline std::unique_ptr<TextureRect> texture_rect(std::string name, const TextureRectOptions& o = {},
                                                 Children c = {}) {
  return node<TextureRect>(std::move(name), o, c);
}
inline std::unique_ptr<ColorRect> color_rect(std::string name, const ColorRectOptions& o = {},
                                             Children c = {}) {
  return node<ColorRect>(std::move(name), o, c);
}
inline std::unique_ptr<Panel> panel(std::string name, const PanelOptions& o = {}, Children c = {}) {
  return node<Panel>(std::move(name), o, c);
}
inline std::unique_ptr<VBoxContainer> vbox(std::string name, const BoxOptions& o = {}, Children c = {}) {
  return node<VBoxContainer>(std::move(name), o, c);
}
inline std::unique_ptr<HBoxContainer> hbox(std::string name, const BoxOptions& o = {}, Children c = {}) {
  return node<HBoxContainer>(std::move(name), o, c);
}
inline std::unique_ptr<GridContainer> grid(std::string name, const GridOptions& o = {}, Children c = {}) {
  return node<GridContainer>(std::move(name), o, c);
}
inline std::unique_ptr<CenterContainer> center(std::string name, const ControlOptions& o = {},
                                               Children c = {}) {
  return node<CenterContainer>(std::move(name), o, c);
}
inline std::unique_ptr<MarginContainer> margin(std::string name, const MarginOptions& o = {},
                                               Children c = {}) {
  return node<MarginContainer>(std::move(name), o, c);
}
inline std::unique_ptr<TextEdit> text_edit(std::string name, const TextEditOptions& o = {}, Children c = {}) {
  return node<TextEdit>(std::move(name), o, c);
}
inline std::unique_ptr<Timer> timer(std::string name, const TimerOptions& o = {}, Children c = {}) {
  return node<Timer>(std::move(name), o, c);
}
inline std::unique_ptr<AudioPlayer> audio(std::string name, const AudioOptions& o = {}, Children c = {}) {
  return node<AudioPlayer>(std::move(name), o, c);
}
inline std::unique_ptr<AnimationPlayer> animation_player(std::string name,
                                                         const AnimationPlayerOptions& o = {},
                                                         Children c = {}) {
  return node<AnimationPlayer>(std::move(name), o, c);
}

}  // namespace fw::build
