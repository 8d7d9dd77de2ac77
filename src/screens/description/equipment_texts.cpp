/// The texts of a piece of equipment.

#include "characters/character.h"
#include "characters/definitions/stat_info.h"
#include "characters/ids/stat_ids.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "frame/extensions.h"
#include "frame/menu_manager.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/equip_rarity.h"
#include "save/save_file.h"
#include "screens/description/description_texts.h"
#include "screens/description/text_lines.h"

namespace qm {
namespace {

void AddKind(TextLines& lines, const EquipItemObject& equip) {
  const std::string type = equip.GetEquipTypeName();
  if (type.empty()) {
    lines.Add("{}", equip.GetEquipSlotName());
  } else {
    lines.Add("{}", Localize("DescriptionMenuItemInfoKind", {{"x1", type}, {"x2", equip.GetEquipSlotName()}}));
  }
}

void AddFact(TextLines& lines, std::string_view name, std::string_view value) {
  lines.Add("<color=#ADADAD>{} </color>{}", name, value);
}

/// A stat's name as the label of its value, with the language's own colon.
std::string StatLabel(std::string_view name) { return Localize("DescriptionMenuItemInfoStat", {{"x", name}}); }

std::string BaseStatValue(const EquipItemObject& equip, const StatInfo& stat) {
  const float amount = equip.GetBaseStat(stat.statID);
  if (stat.statID == StatId::kUses && equip.GetUtilityItemUses() > Extensions::ToCappedInt(amount)) {
    return fmt::format("<color=lightblue>{}</color>", equip.GetUtilityItemUses());
  }
  if (stat.statDisplayType == StatDisplayType::Percent) return FormatNumber(amount * 100, "0.0") + "%";
  return FormatNumber(amount, stat.statDisplayType == StatDisplayType::Float ? "0.0" : "0");
}

void AddSkillRequirements(TextLines& lines, const EquipItemObject& equip, bool hideLevel) {
  if (!equip.CheckIfHasSkillRequirements()) return;
  const CharacterPtr& wearer = MenuManager::Instance->currentCharacter;
  const bool met = hideLevel || !wearer || equip.MeetsRequirementsToEquip(*wearer);
  lines.Add("<color={}>{} {}</color>", met ? "white" : "red", Localize("DescriptionMenuItemInfoRequires"),
            equip.GetRequiredSkillsForEquipInfo(hideLevel));
}

void AddBonusStat(TextLines& lines, const EquipItemObject& equip, const StatBonusOnItem& bonus) {
  const StatInfo& stat = bonus.GetStatInfo();
  const bool percent = stat.statDisplayType == StatDisplayType::Percent;
  std::string number;
  if (stat.showNumber) {
    const float amount = bonus.GetStatAmount(equip);
    number = percent ? FormatNumber(amount * 100, "0.0") : FormatNumber(amount, "0");
    if (SaveFile::Instance->seeBonusStatRangesOption) number += bonus.GetStatRange(equip);
  }
  lines.Add("<color=lightblue>{}{}{} {}</color>", stat.showPlus ? "+" : "", number, percent ? "%" : "", stat.GetName());
}

}  // namespace

std::string DescriptionTexts::GetEquipDescription(const EquipItemObject& equip, InventoryMode mode) {
  const EquipRarity& rarity =
      equip.IsUniqueLegendary() ? *EquipMaker::Instance->uniqueLegendaryRarity : equip.GetRarity();
  TextLines lines;
  lines.Add("<size=125%><b>{}</b></size>", equip.GetDisplayName());
  AddKind(lines, equip);
  AddFact(lines, Localize("DescriptionMenuItemInfoTier"), std::to_string(equip.GetTier()));
  AddFact(lines, Localize("DescriptionMenuItemInfoRarity"), rarity.rarityColorTag + rarity.GetName() + "</color>");

  if (equip.GetEquipSlot() == EquipSlot::Utility) {
    const int effectiveness = equip.GetUtilityItemEffectiveness();
    lines.Add("<color=grey>{}</color>", equip.GetUseCondition());
    lines.Add("<color=green>{}</color>", equip.GetSpecialEffectDescription(effectiveness, effectiveness / 2));
  }
  for (const UniqueLegendaryEffect* effect : equip.GetUniqueLegendaryEffects()) {
    lines.Add("<color=orange>{}</color>", effect->GetDisplay(equip.GetTier()));
  }
  for (const EquipBaseStat& row : equip.GetEquipBaseStats()) {
    if (!row.stat->displayInItemDescriptions) continue;
    AddFact(lines, StatLabel(row.stat->GetName()), BaseStatValue(equip, *row.stat));
  }
  AddSkillRequirements(lines, equip, false);
  for (const StatBonusOnItem& bonus : equip.bonusStatsOnEquip) AddBonusStat(lines, equip, bonus);
  if (mode != InventoryMode::UpgradeEquip) lines.Add("<color=yellow>{} Vt</color>", GetValueOfItem(equip, mode));
  return lines.Take();
}

std::string DescriptionTexts::GetGambleEquipDescription(const EquipItemObject& equip) {
  const auto hidden = [](size_t length) { return std::string(length, '?'); };
  TextLines lines;
  lines.Add("<size=125%><b>{}</b></size>", hidden(8));
  AddKind(lines, equip);
  AddFact(lines, Localize("DescriptionMenuItemInfoTier"), hidden(2));
  AddFact(lines, Localize("DescriptionMenuItemInfoRarity"), hidden(7));
  if (equip.GetEquipSlot() == EquipSlot::Utility) {
    lines.Add("<color=grey>{}</color>", hidden(14));
    lines.Add("<color=green>{}</color>", hidden(21));
  }
  for (const EquipBaseStat& row : equip.GetEquipBaseStats()) {
    if (row.stat->displayInItemDescriptions) AddFact(lines, StatLabel(hidden(8)), hidden(3));
  }
  AddSkillRequirements(lines, equip, true);
  lines.Add("<color=yellow>{} Vt</color>", equip.GetGambleValue());
  return lines.Take();
}

}  // namespace qm
