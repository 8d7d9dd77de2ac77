#pragma once

#include <string_view>

#include "frame/singleton.h"

namespace qm {

class Character;
class CharacterFaceDisplay;
class Label;

/// Covers the screen, and says how it is going, while something is worked out over several frames.
class GenericCalculationPanel : public Singleton<GenericCalculationPanel> {
 public:
  void Bind(Binder& bind) override;

  /// With nothing to say yet.
  void TurnOn();
  void SetText(std::string_view text);
  /// Whom the work is about.
  void SetCharacter(const Character& character);
  void TurnOff() { Hide(); }

 private:
  Ref<Label> text_, nameText_;
  Ref<CharacterFaceDisplay> face_;
};

}  // namespace qm
