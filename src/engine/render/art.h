#pragma once

#include "engine/render/shape_library.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text/font_library.h"

namespace qm {

/// Everything that is drawn from: sprites, fonts and panel shapes, which share one atlas.
class Art {
  Atlas atlas_;

 public:
  static Art& Get();

  /// Call between pictures, never while one is being put together.
  void Trim();

  SpriteLibrary sprites;
  FontLibrary fonts;
  ShapeLibrary shapes;

 private:
  Art();
};

}  // namespace qm
