/*
 * Draws a portrait as a stack of images: the face, three layers tinted in the character's colours,
 * and an effect layer with the face's own sprite. UpdateFace chooses the sprites, repaints the
 * stack and sets its offset. SetAsDead and SetFaceMask work around it: the grey lasts until the
 * next UpdateFace, and the mask choice moves the face only from then on.
 */
#include "characters/ui/portraits/character_face_display.h"

#include "characters/character.h"
#include "characters/character_maker.h"
#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/custom_images/modding_manager.h"

namespace qm {

void CharacterFaceDisplay::Bind(Binder& bind) {
  bind.Field("faceImage", faceImage);
  bind.Field("faceLayerImageA", layers_[0]);
  bind.Field("faceLayerImageB", layers_[1]);
  bind.Field("faceLayerImageC", layers_[2]);
  bind.Field("faceEffectLayer", faceEffectLayer);
  bind.Field("faceMaskImage", faceMaskImage_);
  bind.Field("fullMask", fullMask_);
  bind.Field("halfMask", halfMask_);
}

void CharacterFaceDisplay::GetCharactersFace(const Character& character) {
  UpdateFace(character.characterRaceID, character.characterFaceNumber, character.customFaceID, character.faceColorA,
             character.faceColorB, character.faceColorC);
}

void CharacterFaceDisplay::UpdateFace(std::string_view raceName, int faceID, std::string_view customFaceID,
                                      const Color& colorA, const Color& colorB, const Color& colorC) {
  constexpr float kRiseUnderHalfMask = 8;
  const RaceInfo* race = CharacterMaker::Instance->GetRace(raceName);
  // Checked even for a custom face, since the race is still read below.
  if (!race) throw Error("there is no race '{}'", raceName);

  RaceFaceInfo face;
  // A custom face fills the main sprite alone. The layer sprites stay empty, and painting them
  // clears the layers of the portrait shown before.
  if (!customFaceID.empty()) {
    face.faceSprite = ModdingManager::Instance->GetCustomFace(customFaceID);
  } else if (!race->faceIcons.empty()) {
    // A number outside the list falls back to the first face: with 5 faces, 7 gives face 0.
    face = race->faceIcons[HasIndex(race->faceIcons, faceID) ? faceID : 0];
  }

  const auto paint = [](Image& image, Sprite sprite, const Color& color) {
    image.SetSprite(sprite);
    image.SetColor(color);
  };
  // White shows the sprite in its own colours and undoes the grey of SetAsDead.
  paint(*faceImage, face.faceSprite, Color::White());
  paint(*layers_[0], face.layerSpriteA, colorA);
  paint(*layers_[1], face.layerSpriteB, colorB);
  paint(*layers_[2], face.layerSpriteC, colorC);
  faceEffectLayer->SetSprite(face.faceSprite);
  // Called with 0 too, so that a portrait without the rise undoes the one left by an earlier face.
  ChangeFaceOffset(0, customFaceID.empty() && race->moveFacePortaitUp && halfFaceMask ? kRiseUnderHalfMask : 0);
}

void CharacterFaceDisplay::SetAsDead() {
  constexpr Color kAshen{0.5f, 0.5f, 0.5f, 1};
  faceImage->SetColor(kAshen);
  for (const Ref<Image>& layer : layers_) layer->SetColor(kAshen);
}

void CharacterFaceDisplay::SetFaceMask(bool half) {
  halfFaceMask = half;
  faceMaskImage_->SetSprite(half ? halfMask_ : fullMask_);
}

void CharacterFaceDisplay::ChangeFaceOffset(float x, float y) {
  // Flipped because the caller's y points up: a rise of 8 becomes a position of -8.
  const Vec3 offset(x, -y, 0);
  faceImage->Owner().SetPosition(offset);
  // The layers move with the face, or their tints would no longer lie over it.
  for (const Ref<Image>& layer : layers_) layer->Owner().SetPosition(offset);
}

}  // namespace qm
