/*
 * Two pairs of components, each a row and the icon it is made of. The rows receive a character and
 * decide which icons are on; the icons remember what they show so that they can open its tooltip.
 * Neither row creates icons: they are bound from the scene, and their number limits what can be
 * shown.
 */
#pragma once

/// The rows of small icons on a combatant's card: its status effects, and a monster's perks.

#include <memory>
#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class CurrentStatusEffect;
class Image;
class Label;
struct PerkInfo;

class StatusEffectSymbolIcon : public Component {
 public:
  void Bind(Binder& bind) override;
  void TurnOn(const std::shared_ptr<CurrentStatusEffect>& effect, std::string_view stackSizeString, Color effectColor,
              const CharacterPtr& character);
  void TurnOff();

 private:
  void OnButtonOver();

  Ref<Image> background_;
  Ref<Image> statusEffectIcon_;
  Ref<Label> stackSizeText_;
  // Shared with the character's own list, so the tooltip still has its effect if the character
  // loses it before the next refresh.
  std::shared_ptr<CurrentStatusEffect> currentStatusEffect_;
  CharacterPtr character_;
};

/// Looks at its character twice a second.
class StatusEffectSymbol : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitializeStatusEffectSymbols(CharacterPtr character);
  void UpdateStatusEffectSymbols();

 private:
  void OnFrame() override;

  std::vector<Ref<StatusEffectSymbolIcon>> statusEffectSymbolIcons_;
  Color positiveColor_;
  Color negativeColor_;
  // Null until InitializeStatusEffectSymbols, and OnFrame does not refresh before then.
  CharacterPtr character_;
  float tickTimer_ = 0;
};

class CharacterCardPerkIcon : public Component {
 public:
  void Bind(Binder& bind) override;
  void TurnOn(const PerkInfo& perk, const CharacterPtr& character);
  void TurnOff() { Hide(); }

 private:
  void OnButtonOver();

  Ref<Image> statusEffectIcon_;
  // Not owned, and null until the first TurnOn. TurnOff hides the icon but leaves this set.
  const PerkInfo* perk_ = nullptr;
  CharacterPtr character_;
};

class CharacterCardPerks : public Component {
 public:
  void Bind(Binder& bind) override;
  void StartUp(const CharacterPtr& character);

 private:
  std::vector<Ref<CharacterCardPerkIcon>> characterCardPerkIcons_;
};

}  // namespace qm
