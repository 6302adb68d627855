/*
 * Copies option structs onto elements, one overload per element class. Each overload sets the
 * class's own fields first and ends with the shared template for nodes, 2D nodes or controls,
 * which sets the common ones. Fields that are unset, empty or null are skipped, so the element
 * keeps what its constructor gave it. `with` in the header calls the overload that matches the
 * options and adds the children afterwards, so no child given there is present while these run.
 */
#include "framework/ui/Build.h"

namespace fw::build {

// NodeOptions, like Node2DOptions and ControlOptions below, holds only shared fields, so the
// template does all the work.
void apply(Node& n, const NodeOptions& o) { apply_node(n, o); }

void apply(Node2D& n, const Node2DOptions& o) { apply_node2d(n, o); }

void apply(Sprite& s, const SpriteOptions& o) {
  // An empty path counts as not given, so it can't clear a texture that a script set in its
  // constructor. The optional fields can carry any value, false and 0 included.
  if (!o.texture.empty()) s.set_texture(o.texture);
  if (o.centered) s.set_centered(*o.centered);
  if (o.offset) s.set_offset(*o.offset);
  if (o.flip_h) s.set_flip_h(*o.flip_h);
  if (o.flip_v) s.set_flip_v(*o.flip_v);
  if (o.region) s.set_region(*o.region);
  apply_node2d(s, o);
}

void apply(CanvasLayer& l, const LayerOptions& o) {
  // A plain int rather than an optional, so it is set every time: leaving it out puts the layer at
  // 1, even for a script whose constructor chose another.
  l.set_layer(o.layer);
  apply_node(l, o);
}

void apply(Control& c, const ControlOptions& o) { apply_control(c, o); }

void apply(Label& l, const LabelOptions& o) {
  if (!o.text.empty()) l.set_text(o.text);
  if (o.align) l.set_align(*o.align);
  if (o.valign) l.set_valign(*o.valign);
  if (o.autowrap) l.set_autowrap(*o.autowrap);
  if (o.clip_text) l.set_clip_text(*o.clip_text);
  if (o.uppercase) l.set_uppercase(*o.uppercase);
  if (o.font) l.set_font_override(*o.font);
  if (o.font_size) l.set_font_size_override(*o.font_size);
  if (o.font_color) l.set_font_color_override(*o.font_color);
  // Width and colour go in together; an outline given only a width takes the struct's default
  // colour, {0, 0, 0, 1}.
  if (o.outline) l.set_outline(o.outline->width, o.outline->color);
  if (o.visible_characters) l.set_visible_characters(*o.visible_characters);
  if (o.percent_visible) l.set_percent_visible(*o.percent_visible);
  apply_control(l, o);
}

void apply(RichTextLabel& l, const RichTextOptions& o) {
  if (!o.text.empty()) l.set_text(o.text);
  if (o.font_size) l.set_font_size_override(*o.font_size);
  if (o.font_color) l.set_default_color_override(*o.font_color);
  if (o.fit_content) l.set_fit_content_height(*o.fit_content);
  if (o.visible_characters) l.set_visible_characters(*o.visible_characters);
  if (o.percent_visible) l.set_percent_visible(*o.percent_visible);
  apply_control(l, o);
}

void apply(Button& b, const ButtonOptions& o) {
  if (!o.text.empty()) b.set_text(o.text);
  if (!o.icon.empty()) b.set_icon(o.icon);
  if (o.align) b.set_align(*o.align);
  if (o.flat) b.set_flat(*o.flat);
  if (o.font) b.set_font_override(*o.font);
  if (o.font_size) b.set_font_size_override(*o.font_size);
  if (o.font_color) b.set_font_color_override(*o.font_color);
  // Applied in list order, so of two entries for the same state the later one is set last.
  for (const StateStyle& s : o.styles) b.set_style_override(s.state, s.style);
  // Toggle mode is set in there before the pressed state, because set_pressed_no_signal does
  // nothing outside toggle mode: {.toggle = true, .pressed = true} starts toggled on, while
  // .pressed alone has no effect on a button that isn't a toggle.
  apply_button(b, o);
  // The starting state was set without a signal, so on_toggled hears only of later changes.
  if (o.on_toggled) b.toggled.connect(o.on_toggled, &b);
  apply_control(b, o);
}

void apply(TextureButton& b, const TextureButtonOptions& o) {
  if (!o.normal.empty()) b.set_texture_normal(o.normal);
  // This option and disabled_texture carry the suffix because the shared button fields already use
  // `pressed` and `disabled` for the state flags.
  if (!o.pressed_texture.empty()) b.set_texture_pressed(o.pressed_texture);
  if (!o.hover.empty()) b.set_texture_hover(o.hover);
  if (!o.disabled_texture.empty()) b.set_texture_disabled(o.disabled_texture);
  if (!o.focused.empty()) b.set_texture_focused(o.focused);
  if (o.expand) b.set_expand(*o.expand);
  if (o.stretch) b.set_stretch_mode(*o.stretch);
  if (o.flip_h) b.set_flip_h(*o.flip_h);
  if (o.flip_v) b.set_flip_v(*o.flip_v);
  if (o.click_mask) b.set_click_mask(*o.click_mask);
  // These options have no on_toggled; code that wants toggles from a texture button connects to
  // `toggled` itself.
  apply_button(b, o);
  apply_control(b, o);
}

void apply(Slider& s, const SliderOptions& o) {
  // on_value_changed is connected in there after the starting value is set, so a caller that
  // mirrors the value elsewhere must set up the first one itself.
  apply_range(s, o);
  if (o.editable) s.set_editable(*o.editable);
  if (o.key_step) s.set_key_step(*o.key_step);
  apply_control(s, o);
}

void apply(ProgressBar& p, const ProgressBarOptions& o) {
  apply_range(p, o);
  if (o.fill_mode) p.set_fill_mode(*o.fill_mode);
  if (o.fill_color) p.set_fill_color(*o.fill_color);
  if (o.background_color) p.set_background_color(*o.background_color);
  // A shared pointer to a const gradient, so several bars can be given the same one.
  if (o.background_gradient) p.set_background_gradient(o.background_gradient);
  if (o.show_percentage) p.set_show_percentage(*o.show_percentage);
  apply_control(p, o);
}

void apply(TextureProgress& p, const TextureProgressOptions& o) {
  apply_range(p, o);
  if (!o.under.empty()) p.set_texture_under(o.under);
  if (!o.progress.empty()) p.set_texture_progress(o.progress);
  if (!o.over.empty()) p.set_texture_over(o.over);
  if (o.tint_under) p.set_tint_under(*o.tint_under);
  if (o.tint_progress) p.set_tint_progress(*o.tint_progress);
  if (o.tint_over) p.set_tint_over(*o.tint_over);
  if (o.fill_mode) p.set_fill_mode(*o.fill_mode);
  if (o.expand) p.set_expand(*o.expand);
  apply_control(p, o);
}

void apply(TextureRect& t, const TextureRectOptions& o) {
  if (!o.texture.empty()) t.set_texture(o.texture);
  if (o.expand) t.set_expand(*o.expand);
  if (o.stretch) t.set_stretch_mode(*o.stretch);
  if (o.flip_h) t.set_flip_h(*o.flip_h);
  if (o.flip_v) t.set_flip_v(*o.flip_v);
  apply_control(t, o);
}

void apply(ColorRect& c, const ColorRectOptions& o) {
  if (o.color) c.set_color(*o.color);
  apply_control(c, o);
}

void apply(Panel& p, const PanelOptions& o) {
  if (o.style) p.set_style_override(*o.style);
  apply_control(p, o);
}

void apply(BoxContainer& b, const BoxOptions& o) {
  // Leaving the separation out doesn't pass null on: the box keeps its own setting, which is the
  // theme's unless something changed it.
  if (o.separation) b.set_separation(*o.separation);
  if (o.alignment) b.set_alignment(*o.alignment);
  apply_control(b, o);
}

void apply(GridContainer& g, const GridOptions& o) {
  if (o.columns) g.set_columns(*o.columns);
  if (o.h_separation) g.set_h_separation(*o.h_separation);
  if (o.v_separation) g.set_v_separation(*o.v_separation);
  apply_control(g, o);
}

void apply(MarginContainer& m, const MarginOptions& o) {
  // All four sides are set at once, so {.margins = Margins{.left = 10}} makes the other three 0.
  if (o.margins) m.set_margins(o.margins->left, o.margins->top, o.margins->right, o.margins->bottom);
  apply_control(m, o);
}

void apply(TextEdit& t, const TextEditOptions& o) {
  // The line mode and length limit are set before the text, so set_text runs with both in place.
  if (o.multiline) t.set_multiline(*o.multiline);
  if (o.max_length) t.set_max_length(*o.max_length);
  if (!o.placeholder.empty()) t.set_placeholder(o.placeholder);
  if (!o.text.empty()) t.set_text(o.text);
  if (o.editable) t.set_editable(*o.editable);
  // Connected after set_text, so the starting text doesn't reach the handler.
  if (o.on_text_changed) t.text_changed.connect(o.on_text_changed, &t);
  if (o.on_text_submitted) t.text_submitted.connect(o.on_text_submitted, &t);
  apply_control(t, o);
}

void apply(Timer& t, const TimerOptions& o) {
  if (o.wait) t.set_wait_time(*o.wait);
  if (o.one_shot) t.set_one_shot(*o.one_shot);
  // Only sets a flag; the countdown begins when ready() runs, with the wait time set above.
  // Without it the timer stays stopped until someone calls start().
  if (o.autostart) t.set_autostart(*o.autostart);
  // With autostart as well, ready() starts the timer but tick leaves its time untouched until
  // set_paused(false).
  if (o.paused) t.set_paused(*o.paused);
  if (o.on_timeout) t.timeout.connect(o.on_timeout, &t);
  apply_node(t, o);
}

void apply(AudioPlayer& a, const AudioOptions& o) {
  if (!o.stream.empty()) a.set_stream(o.stream);
  if (o.bus) a.set_bus(*o.bus);
  if (o.volume_db) a.set_volume_db(*o.volume_db);
  // Set last, once the stream, bus and volume are in place.
  if (o.autoplay) a.set_autoplay(*o.autoplay);
  apply_node(a, o);
}

void apply(AnimationPlayer& a, const AnimationPlayerOptions& o) {
  // Added before autoplay is set, so the animation it names is already there.
  for (const NamedAnimation& n : o.animations) a.add_animation(n.name, n.animation);
  if (!o.autoplay.empty()) a.set_autoplay(o.autoplay);
  apply_node(a, o);
}

}  // namespace fw::build
