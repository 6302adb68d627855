// GridContainer: places its visible children in rows of `columns` cells, left to right then
// top to bottom. A column is as wide as its widest child and a row as tall as its tallest;
// columns (rows) holding a child flagged Expand share the spare width (height).
#pragma once

#include <optional>

#include "framework/ui/Container.h"

namespace fw {

class GridContainer : public Container {
 public:
  explicit GridContainer(std::string name = {}, int columns = 1);

  int columns() const { return columns_; }
  // At least 1.
  void set_columns(int n);
  // Null = the theme's grid separations.
  void set_h_separation(std::optional<double> s);
  void set_v_separation(std::optional<double> s);
  double h_separation() const;
  double v_separation() const;

  Vec2 get_minimum_size() const override;

 protected:
  void sort_children() override;

 private:
  struct Tracks {
    std::vector<double> col_w, row_h;
    std::vector<bool> col_expand, row_expand;
  };
  Tracks measure(const std::vector<Control*>& kids) const;

  int columns_;
  std::optional<double> h_sep_, v_sep_;
};

}  // namespace fw
