#pragma once

#include <utility>

#include "characters/character_types.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace qm {

/// One combatant of a run, on the party's side or the opponents'.
class CharacterCard : public Component {
 public:
  bool DoesCharacterExist() const { return characterOnCard != nullptr; }
  const CharacterPtr& GetCharacterOnCard() const { return characterOnCard; }
  void SetCharacterWithoutInitializing(CharacterPtr character) { characterOnCard = std::move(character); }

  /// Takes that share of its full delay off one of the card's usable abilities.
  void LowerDelayOfRandomAbilityByPercent(float fraction) { randomDelayLowered.Raise(fraction); }

  CharacterPtr characterOnCard;
  bool opponentCard = false;
  Signal<float> randomDelayLowered;
};

}  // namespace qm
