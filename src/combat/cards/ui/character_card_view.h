#pragma once

#include <vector>

#include "characters/character_types.h"
#include "combat/battle/battle_types.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Animator;
class BarFlasher;
class CharacterCardPerks;
class CharacterFaceDisplay;
class Image;
class Label;
class OptimizedIntLabel;
class StatusEffectSymbol;

/// The face of a CharacterCard: name, picture, bars and animations. It changes nothing about the character. Parts that
/// a kind of card has no use for, such as a monster's experience bar, are simply left out of its template.
class CharacterCardView : public Component {
 public:
  void Bind(Binder& bind) override;

  void ShowCharacter(const CharacterPtr& character);
  void ShowNobody();
  void ShowRevived(const Character& character);
  void DrawFigures(const Character& character);
  void DrawExpedition(const Character& character);
  void Play(CardAnimation animation);

  /// On a party's card.
  Ref<CharacterFaceDisplay> characterFaceDisplay;

 private:
  /// Life or barrier.
  struct Gauge {
    void Bind(Binder& bind, std::string_view name);
    void Draw(int amount, int maximum, Color textColor) const;

    Ref<Object> frame;
    Ref<Image> bar;
    Ref<BarFlasher> flasher;
    Ref<OptimizedIntLabel> text;
  };

  void ShowMonster(const CharacterPtr& monster);
  void DrawExperience(const Character& character) const;
  void ShowTooltip() const;

  Ref<CharacterCard> card_;
  Ref<Animator> animator_;
  /// Everything that shows only while the card holds somebody, and what may stand in for it.
  Ref<Object> occupied_;
  Ref<Object> vacant_;
  Ref<Label> characterNameText_;
  Ref<OptimizedIntLabel> characterLevelText_;
  Gauge life_;
  Gauge barrier_;
  Ref<Image> currentExpBar_;
  Ref<StatusEffectSymbol> statusEffectSymbol_;

  /// The monster's picture and the copies of it that flash and glow.
  std::vector<Ref<Image>> monsterIcon_;
  Ref<Object> eliteEnemyEffect_;
  Ref<CharacterCardPerks> characterCardPerks_;

  Ref<Object> onExpeditionPanel_;
  Ref<Label> onExpeditionText_;
  Ref<Object> onExpeditionWelcomeBackButton_;

  Color lifeTextColor_, barrierTextColor_, deadBarColor_, skillExpBarColor_, topLevelBarColor_;
};

}  // namespace qm
