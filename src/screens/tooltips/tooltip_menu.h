#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "characters/character_types.h"
#include "engine/core/sprite.h"
#include "frame/singleton.h"
#include "items/item_fwd.h"
#include "items/item_prices.h"
#include "screens/description/item_offer.h"

namespace qm {

class AdventurerTooltip;
class Animator;
class CurrentStatusEffect;
class DescriptionPage;
class MonsterSummary;
class Widget;
struct AbilityInfo;
struct GodAbilityInfo;
struct GodInfo;
struct MonsterInfo;
struct RaceInfo;
struct SkillInfo;

/// Shows one tooltip at a time, on the side of the screen away from the pointer. Widgets ask for theirs when the
/// pointer enters them and turn it off when it leaves. None show on a phone, or when the player has turned them off.
class TooltipMenu : public Singleton<TooltipMenu> {
 public:
  void Bind(Binder& bind) override;

  static bool CanShowTooltips();
  /// Safe to call where there is no tooltip menu.
  static void TurnOffTooltips();

  /// The mode says which price to show.
  void DisplayEquipTooltip(const EquipPtr& equip, bool viewEPDifference, InventoryMode mode = InventoryMode::Sell,
                           const DismantleQuote& dismantling = {});
  void DisplayGambleEquipTooltip(const EquipItemObject& equip);
  /// Equipment too, without the change of expedition points.
  void DisplayItemTooltip(const ItemPtr& item, InventoryMode mode = InventoryMode::Sell);
  void DisplayItemTooltip(const ItemInfo& item);
  /// With the places where it drops.
  void DisplayMaterialItemTooltip(const ItemInfo& material);

  // These go when their character dies or their effect runs out.
  void DisplayAbilityTooltip(const AbilityInfo& ability, const CharacterPtr& character);
  void DisplayPerkTooltip(std::string_view perkID, const CharacterPtr& character, bool showRequirements);
  void DisplayCurrentStatusEffectTooltip(const std::shared_ptr<CurrentStatusEffect>& effect,
                                         const CharacterPtr& character);
  /// Without a character, it shows a typical monster of the kind.
  void DisplayMonsterTooltip(const CharacterPtr& character, const MonsterInfo& monster);
  /// Follows the character while it shows.
  void DisplayAdventurerTooltip(const CharacterPtr& character);

  void DisplayGodTooltip(const GodInfo& god);
  void DisplayGodAbilityTooltip(const GodAbilityInfo& godAbility);
  void DisplayWorldSettingsTooltip(float worldsetting1, float worldsetting2, float worldsetting3, float worldsetting4,
                                   float worldsetting5);
  void DisplayAscendancyInfoTooltip(const Character& character);
  void DisplaySkillTooltip(const SkillInfo& skill);
  void DisplayRaceTooltip(const RaceInfo& race);

 private:
  void OnFrame() override;

  /// Clears and places the panels. False when no tooltip may show.
  bool StartTooltip();
  bool StartGeneralTooltip();
  void SetTooltipPositions();
  bool ShowText(Sprite icon, std::string_view text);
  void ResetTooltips();
  void KeepWhileAlive(const CharacterPtr& character);

  Ref<Widget> holder_;
  Ref<Object> general_;
  Ref<DescriptionPage> descriptionPanel_;
  Ref<AdventurerTooltip> adventurerDescriptionPanel_;
  Ref<MonsterSummary> monsterDescriptionPanel_;
  Ref<Animator> tooltipAnimator_;

  /// Asked twice a second whether the tooltip may stay.
  std::function<bool()> isStillValid_;
  float updateTimer_ = 0;
  float downtimeTimer_ = 0;
};

}  // namespace qm
