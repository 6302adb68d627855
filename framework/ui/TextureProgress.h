// TextureProgress: a Range drawn from three images: `under` (the empty bar), `progress`
// (revealed along the fill direction as the value grows) and `over` (a frame on top), each
// with its own tint. Without `expand` the images keep their size and set the minimum size.
#pragma once

#include <string>

#include "framework/ui/FillMode.h"
#include "framework/ui/Range.h"

namespace fw {

class TextureProgress : public Range {
 public:
  explicit TextureProgress(std::string name = {});

  const std::string& texture_under() const { return under_; }
  void set_texture_under(std::string path);
  const std::string& texture_progress() const { return progress_; }
  void set_texture_progress(std::string path);
  const std::string& texture_over() const { return over_; }
  void set_texture_over(std::string path);
  void set_tint_under(const Color& c) { tint_under_ = c; }
  void set_tint_progress(const Color& c) { tint_progress_ = c; }
  void set_tint_over(const Color& c) { tint_over_ = c; }
  const Color& tint_progress() const { return tint_progress_; }
  FillMode fill_mode() const { return fill_mode_; }
  void set_fill_mode(FillMode m) { fill_mode_ = m; }
  bool expand() const { return expand_; }
  void set_expand(bool on);

  Vec2 get_minimum_size() const override;
  void draw(Canvas& canvas) override;

 private:
  std::string under_, progress_, over_;
  Color tint_under_, tint_progress_, tint_over_;
  FillMode fill_mode_ = FillMode::LeftToRight;
  bool expand_ = false;
};

}  // namespace fw
