#pragma once

#include "engine/core/color.h"
#include "engine/render/view_changes.h"

namespace qm {

/// The light and the fog of the 3D world. How far the fog reaches is the camera's to say.
class Lighting {
 public:
  static Lighting& Current() {
    static Lighting lighting;
    return lighting;
  }

  /// Multiplies the colour of everything that is lit.
  const Color& Ambient() const { return ambient_; }
  void SetAmbient(const Color& color) { Set(ambient_, color); }

  const Color& FogColor() const { return fog_; }
  void SetFogColor(const Color& color) { Set(fog_, color); }

 private:
  static void Set(Color& field, const Color& color) {
    if (field != color) ++ViewChanges::paint;
    field = color;
  }

  Color ambient_ = Color::White();
  Color fog_ = Color::Black();
};

}  // namespace qm
