#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Character;
class Image;

/// A portrait: one of a race's faces under three tinted layers, or a picture of the player's own. The scene template
/// is `<portrait>`.
class CharacterFaceDisplay : public Component {
 public:
  Ref<Image> faceImage;
  /// A copy of the face's silhouette, hidden until someone flashes it.
  Ref<Image> faceEffectLayer;
  bool halfFaceMask = false;

  void Bind(Binder& bind) override;

  void GetCharactersFace(const Character& character);
  /// Throws for an unknown race.
  void UpdateFace(std::string_view raceName, int faceID, std::string_view customFaceID, const Color& colorA,
                  const Color& colorB, const Color& colorC);
  /// Greys the portrait until it is next drawn.
  void SetAsDead();
  /// The half mask suits a low, wide box. It moves the face from the next draw on.
  void SetFaceMask(bool half);
  /// In units; y points up.
  void ChangeFaceOffset(float x, float y);

 private:
  std::array<Ref<Image>, 3> layers_;
  Ref<Image> faceMaskImage_;
  Sprite fullMask_;
  Sprite halfMask_;
};

}  // namespace qm
