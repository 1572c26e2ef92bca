#pragma once

#include <utility>
#include <vector>

#include "engine/base/color.h"

namespace nutmeg::core {

struct ColorData {
  Color accentColor;
  Color foregroundColor;
  Color backgroundColor;

  bool operator==(const ColorData&) const = default;
};

/// A palette of colour schemes.
class Colors {
 public:
  ColorData defaultColor{Color::FromBytes(0, 255, 255), Color::FromBytes(255, 255, 255, 200),
                         Color::FromBytes(25, 75, 128)};

  /// A palette without entries gets `defaultColor` as its only one.
  std::vector<ColorData>& List() {
    if (list.empty()) list.push_back(defaultColor);
    return list;
  }
  void SetList(std::vector<ColorData> value) { list = std::move(value); }

 private:
  std::vector<ColorData> list;
};

}  // namespace nutmeg::core
