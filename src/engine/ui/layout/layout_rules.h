#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace qm {

/// Indexes the two halves of a `Vec2`.
enum Axis { kAcross = 0, kDown = 1 };

/// A width or a height as a scene gives it: "auto", "120", "50%" or "fill".
struct Length {
  enum class Kind { Auto, Units, Share, Fill };

  Kind kind = Kind::Auto;
  float value = 0;

  static Length Units(float units) { return {Kind::Units, units}; }
  bool operator==(const Length&) const = default;
};

struct Edges {
  Vec2 before{0};  ///< Left and top.
  Vec2 after{0};   ///< Right and bottom.

  Vec2 Sum() const { return before + after; }
};

enum class Flow { Free, Row, Column, Grid };
enum class Justify { Start, Center, End, Between };

/// How a widget asks to be sized and placed, and how it arranges its children. All in canvas units.
struct LayoutRules {
  Length size[2];
  Vec2 minSize{0};
  Vec2 maxSize{std::numeric_limits<float>::infinity()};
  /// Width over height; 0 leaves them unrelated.
  float aspect = 0;
  /// Its share of the room left over in a row or column.
  float grow = 0;
  /// Where it sits in the room it is given, from (0, 0) to (1, 1). Without one it stretches, or is centred if sized.
  std::optional<Vec2> anchor;
  Vec2 offset{0};
  Edges margin;
  /// Stands outside its parent's row, column or grid, and adds nothing to the parent's size.
  bool floating = false;
  /// The least room it is designed for. Given less, or too little for its content, it is scaled down.
  std::optional<Vec2> fit;
  /// With `fit`: given less room than it is designed for, it shrinks only as far as its content needs, so that a
  /// larger interface shows larger wherever the content leaves room for it.
  bool fitToContent = false;
  /// Its children are pages that take one another's place, one shown at a time, as the tabs of a screen choose: it is
  /// measured as large as the largest of them, shown or hidden, so that whatever it stands in keeps one size, and a
  /// screen fitted to its content one scale, whichever page shows.
  bool holdsPages = false;

  Flow flow = Flow::Free;
  Edges padding;
  Vec2 gap{0};
  Justify justify = Justify::Start;
  /// Where children sit across a row or column, or a grid's cells sideways, from 0 to 1. Without it they stretch.
  std::optional<float> align;
  int columns = 0;
  int rows = 0;
  Vec2 cell{0};
  float cellAspect = 0;
};

// These read attributes, and throw when the text is not what they take.
Length ParseLength(std::string_view text);
/// "8" for both, or "8 4".
Vec2 ParsePair(std::string_view text);
/// "all", "vertical horizontal" or "top right bottom left".
Edges ParseEdges(std::string_view text);
/// "center", "top", "bottom-left"... or two shares.
Vec2 ParseAnchor(std::string_view text);
/// "left", "top" or "start" is 0, "center" a half, and "right", "bottom" or "end" 1.
float ParseAlignment(std::string_view text);

}  // namespace qm
