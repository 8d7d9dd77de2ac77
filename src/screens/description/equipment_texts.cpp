/// The texts of a piece of equipment.

#include <fmt/format.h>

#include "characters/character.h"
#include "characters/definitions/stat_info.h"
#include "characters/ids/stat_ids.h"
#include "engine/core/lists.h"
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

/// A rolled bonus as the description lists it, such as "+2.6% Critical chance".
std::string BonusLine(const EquipItemObject& equip, const StatBonusOnItem& bonus) {
  const std::string amount = BonusAmount(equip, bonus);
  return Concat(amount, amount.empty() ? "" : " ", bonus.GetStatInfo().GetName());
}

/// The description's lines above the rolled bonuses: name, kind, tier, rarity, a utility item's use and effect, unique
/// effects, base stats and skill requirements.
TextLines DescribeAboveBonuses(const EquipItemObject& equip) {
  const EquipRarity& rarity =
      equip.IsUniqueLegendary() ? *EquipMaker::Instance->uniqueLegendaryRarity : equip.GetRarity();
  TextLines lines;
  lines.Add("{}", equip.GetDisplayName());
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
  return lines;
}

constexpr std::string_view kUnseen = "<alpha=#00>";
constexpr std::string_view kSeen = "<alpha=#FF>";

}  // namespace

std::string DescriptionTexts::GetEquipDescription(const EquipItemObject& equip, InventoryMode mode) {
  TextLines lines = DescribeAboveBonuses(equip);
  for (const StatBonusOnItem& bonus : equip.bonusStatsOnEquip) {
    lines.Add("{}", Tinted(TextColorId::kBonus, BonusLine(equip, bonus)));
  }
  if (mode != InventoryMode::UpgradeEquip) lines.Add("{}", DescriptionTexts::GetPriceLine(equip, mode));
  return lines.Take();
}

// The lines that do not show keep their text, so that a name or a bonus that wraps wraps here as in the description.
std::string DescriptionTexts::GetEquipDescriptionBonus(const EquipItemObject& equip, int bonus, bool allBonuses) {
  TextLines lines;
  lines.Add("{}{}", kUnseen, DescribeAboveBonuses(equip).Take());
  for (int slot = 0; slot < Count(equip.bonusStatsOnEquip); ++slot) {
    const bool shows = allBonuses || slot == bonus;
    lines.Add("{}{}{}", shows ? kSeen : "", BonusLine(equip, equip.bonusStatsOnEquip[slot]), shows ? kUnseen : "");
  }
  return lines.Take();
}

std::string DescriptionTexts::GetEquipKind(const EquipItemObject& equip) {
  const std::string type = equip.GetEquipTypeName();
  if (type.empty()) return equip.GetEquipSlotName();
  return Localize("DescriptionMenuItemInfoKind", {{"x1", type}, {"x2", equip.GetEquipSlotName()}});
}

std::string DescriptionTexts::GetGambleEquipDescription(const EquipItemObject& equip) {
  const auto hidden = [](size_t length) { return std::string(length, '?'); };
  TextLines lines;
  lines.Add("{}", hidden(8));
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
