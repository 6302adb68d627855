// BoxContainer: lines its visible children up in a column (vertical) or a row, each at least
// its minimum size, `separation` apart. Children flagged Expand share the spare room by their
// stretch ratios; without any, `alignment` places the group at the start, centre or end.
// Across the line, each child follows its own size flags.
#pragma once

#include <optional>

#include "framework/ui/Container.h"

namespace fw {

class BoxContainer : public Container {
 public:
  enum class Alignment { Begin, Center, End };

  BoxContainer(std::string name, bool vertical);

  bool vertical() const { return vertical_; }
  Alignment alignment() const { return alignment_; }
  void set_alignment(Alignment a);
  // Null = the theme's box separation.
  void set_separation(std::optional<double> s);
  double separation() const;

  Vec2 get_minimum_size() const override;

 protected:
  void sort_children() override;

 private:
  bool vertical_;
  Alignment alignment_ = Alignment::Begin;
  std::optional<double> separation_;
};

}  // namespace fw
