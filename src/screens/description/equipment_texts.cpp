/// The texts of a piece of equipment.

#include <fmt/format.h>

#include "characters/character.h"
#include "characters/definitions/stat_info.h"
#include "characters/ids/stat_ids.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "frame/extensions.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/equip_rarity.h"
#include "save/save_file.h"
#include "screens/description/description_texts.h"
#include "screens/description/text_lines.h"

namespace qm {
namespace {

void AddKind(TextLines& lines, const EquipItemObject& equip) { lines.Add("{}", DescriptionTexts::GetEquipKind(equip)); }

void AddFact(TextLines& lines, std::string_view name, std::string_view value) {
  lines.Add("{}", Labelled(Tinted(TextColorId::kFact, name), value));
}

/// A stat's name as the label of its value, with the language's own colon.
std::string StatLabel(std::string_view name) { return Localize("DescriptionMenuItemInfoStat", {{"x", name}}); }

std::string BaseStatValue(const EquipItemObject& equip, const StatInfo& stat) {
  const float amount = equip.GetBaseStat(stat.statID);
  if (stat.statID == StatId::kUses && equip.GetUtilityItemUses() > Extensions::ToCappedInt(amount)) {
    return Tinted(TextColorId::kBonus, std::to_string(equip.GetUtilityItemUses()));
  }
  if (stat.statDisplayType == StatDisplayType::Percent) return FormatNumber(amount * 100, "0.0") + "%";
  return FormatNumber(amount, stat.statDisplayType == StatDisplayType::Float ? "0.0" : "0");
}

/// Unmet while the member on show does not meet the piece's skill requirements.
std::string_view RequirementColor(const EquipItemObject& equip, bool hideLevel) {
  const CharacterPtr& wearer = MenuManager::Instance->currentCharacter;
  return hideLevel || !wearer || equip.MeetsRequirementsToEquip(*wearer) ? TextColorId::kPlain : TextColorId::kUnmet;
}

void AddSkillRequirements(TextLines& lines, const EquipItemObject& equip, bool hideLevel) {
  if (!equip.CheckIfHasSkillRequirements()) return;
  lines.Add("{}", Tinted(RequirementColor(equip, hideLevel), Concat(Localize("DescriptionMenuItemInfoRequires"), " ",
                                                                    equip.GetRequiredSkillsForEquipInfo(hideLevel))));
}

/// The amount of a bonus as it stands before the stat's name, such as "+2.6%". A stat shown without its number keeps
/// its plus and per cent signs; one with neither has none.
std::string BonusAmount(const EquipItemObject& equip, const StatBonusOnItem& bonus) {
  const StatInfo& stat = bonus.GetStatInfo();
  const bool percent = stat.statDisplayType == StatDisplayType::Percent;
  std::string number;
  if (stat.showNumber) {
    const float amount = bonus.GetStatAmount(equip);
    number = percent ? FormatNumber(amount * 100, "0.0") : FormatNumber(amount, "0");
    if (SaveFile::Instance->seeBonusStatRangesOption) number += bonus.GetStatRange(equip);
  }
  return Concat(stat.showPlus ? "+" : "", number, percent ? "%" : "");
}

void AddBonusStat(TextLines& lines, const EquipItemObject& equip, const StatBonusOnItem& bonus) {
  const std::string amount = BonusAmount(equip, bonus);
  lines.Add("{}",
            Tinted(TextColorId::kBonus, Concat(amount, amount.empty() ? "" : " ", bonus.GetStatInfo().GetName())));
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
    lines.Add("{}", Tinted(TextColorId::kMuted, equip.GetUseCondition()));
    lines.Add("{}", Tinted(TextColorId::kEffect, equip.GetSpecialEffectDescription(effectiveness, effectiveness / 2)));
  }
  for (const UniqueLegendaryEffect* effect : equip.GetUniqueLegendaryEffects()) {
    lines.Add("{}", Tinted(TextColorId::kUnique, effect->GetDisplay(equip.GetTier())));
  }
  for (const EquipBaseStat& row : equip.GetEquipBaseStats()) {
    if (!row.stat->displayInItemDescriptions) continue;
    AddFact(lines, StatLabel(row.stat->GetName()), BaseStatValue(equip, *row.stat));
  }
  AddSkillRequirements(lines, equip, false);
  for (const StatBonusOnItem& bonus : equip.bonusStatsOnEquip) AddBonusStat(lines, equip, bonus);
  if (mode != InventoryMode::UpgradeEquip) lines.Add("{}", DescriptionTexts::GetPriceLine(equip, mode));
  return lines.Take();
}

std::string DescriptionTexts::GetEquipKind(const EquipItemObject& equip) {
  const std::string type = equip.GetEquipTypeName();
  if (type.empty()) return equip.GetEquipSlotName();
  return Localize("DescriptionMenuItemInfoKind", {{"x1", type}, {"x2", equip.GetEquipSlotName()}});
}

std::vector<EquipFact> DescriptionTexts::GetEquipFacts(const EquipItemObject& equip) {
  const EquipRarity& rarity =
      equip.IsUniqueLegendary() ? *EquipMaker::Instance->uniqueLegendaryRarity : equip.GetRarity();
  std::vector<EquipFact> facts = {
      {Localize("DescriptionMenuItemFactTier"), std::to_string(equip.GetTier())},
      {Localize("DescriptionMenuItemFactRarity"), rarity.rarityColorTag + rarity.GetName() + "</color>"},
  };
  if (equip.GetEquipSlot() == EquipSlot::Utility) {
    const int effectiveness = equip.GetUtilityItemEffectiveness();
    facts.push_back({Tinted(TextColorId::kMuted, equip.GetUseCondition()), ""});
    facts.push_back(
        {Tinted(TextColorId::kEffect, equip.GetSpecialEffectDescription(effectiveness, effectiveness / 2)), ""});
  }
  for (const UniqueLegendaryEffect* effect : equip.GetUniqueLegendaryEffects()) {
    facts.push_back({Tinted(TextColorId::kUnique, effect->GetDisplay(equip.GetTier())), ""});
  }
  for (const EquipBaseStat& row : equip.GetEquipBaseStats()) {
    if (row.stat->displayInItemDescriptions) facts.push_back({row.stat->GetName(), BaseStatValue(equip, *row.stat)});
  }
  if (equip.CheckIfHasSkillRequirements()) {
    facts.push_back({Localize("DescriptionMenuItemInfoRequires"),
                     Tinted(RequirementColor(equip, false), equip.GetRequiredSkillsForEquipInfo(false))});
  }
  for (const StatBonusOnItem& bonus : equip.bonusStatsOnEquip) {
    facts.push_back({Tinted(TextColorId::kBonus, bonus.GetStatInfo().GetName()),
                     Tinted(TextColorId::kBonus, BonusAmount(equip, bonus)), true});
  }
  facts.push_back({Localize("DescriptionMenuItemFactSellsFor"),
                   Tinted(TextColorId::kWorth,
                          fmt::format("{} {}", GetShownPrice(equip, InventoryMode::Sell), Localize("CurrencyUnit")))});
  return facts;
}

std::string DescriptionTexts::GetGambleEquipDescription(const EquipItemObject& equip) {
  const auto hidden = [](size_t length) { return std::string(length, '?'); };
  TextLines lines;
  lines.Add("<size=125%><b>{}</b></size>", hidden(8));
  AddKind(lines, equip);
  AddFact(lines, Localize("DescriptionMenuItemInfoTier"), hidden(2));
  AddFact(lines, Localize("DescriptionMenuItemInfoRarity"), hidden(7));
  if (equip.GetEquipSlot() == EquipSlot::Utility) {
    lines.Add("{}", Tinted(TextColorId::kMuted, hidden(14)));
    lines.Add("{}", Tinted(TextColorId::kEffect, hidden(21)));
  }
  for (const EquipBaseStat& row : equip.GetEquipBaseStats()) {
    if (row.stat->displayInItemDescriptions) AddFact(lines, StatLabel(hidden(8)), hidden(3));
  }
  AddSkillRequirements(lines, equip, true);
  lines.Add("{}", DescriptionTexts::GetPriceLine(equip, InventoryMode::Gamble));
  return lines.Take();
}

}  // namespace qm
