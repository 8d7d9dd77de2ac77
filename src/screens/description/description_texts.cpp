/*
 * Builds the rich texts for perks, skills, races, stats, gods, locations, world settings and
 * prices, as strings for a label to show. The longer texts gather their rows in a TextLines and
 * return what Take gives, while the short ones are formatted in one go. Levels, favour and the
 * current character are read from the managers at the time of the call, so a text does not follow
 * later changes and has to be built again.
 */
#include "screens/description/description_texts.h"

#include "characters/character.h"
#include "characters/definitions/perk_info.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_info.h"
#include "characters/definitions/stat_database.h"
#include "characters/ids/skill_ids.h"
#include "engine/core/number_format.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "guild/gods/ui/shrines/god_shrine_widgets.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "screens/description/text_lines.h"

namespace qm {
namespace {

void AddHeading(TextLines& lines, std::string_view name) {
  // The name goes in as an argument, not as the format string, so braces in a translated name are
  // not read as placeholders.
  lines.Add("{}", DescriptionTexts::GetHeading(Utf8::Uppercased(name)));
}

void AddShrineBonus(TextLines& lines, const GodStatUpgrade& upgrade, float amount) {
  // An amount of zero still gets its row, only muted, so the reader also sees the bonuses not yet
  // gained.
  lines.Add("{}", Tinted(amount == 0 ? TextColorId::kMuted : TextColorId::kPlain,
                         fmt::format("<size=120%>{}</size> {}", DescribeBlessingAmount(upgrade, amount),
                                     upgrade.stat->GetName())));
}

}  // namespace

std::string DescriptionTexts::GetPerkDescription(const PerkInfo& perk, const Character* learner) {
  TextLines lines;
  AddHeading(lines, perk.GetName());
  lines.Add("\n{}", perk.GetDescription());
  // The requirement is left out without a learner, for racial perks and for perks that belong to
  // no skill.
  if (learner && !perk.racialPerk && perk.belongsToSkill) {
    const SkillInfo& skill = *perk.belongsToSkill;
    const int level = perk.GetSkillLevelRequirement();
    lines.AddBlank();
    // One ascension of the skill is enough to meet the requirement, even if the skill's present
    // level is below it: level 3 with one ascension passes a requirement of 20.
    lines.AddRequirement(
        learner->GetSkillLevel(skill.skillID) >= level || learner->GetSkillAscendCount(skill.skillID) > 0,
        fmt::format("{}{}{}", skill.GetName(), skill.skillID == SkillId::kLevel ? " " : " Lv ", level));
  }
  return lines.Take();
}

std::string DescriptionTexts::GetSkillDescription(const SkillInfo& skill) {
  TextLines lines;
  AddHeading(lines, skill.GetName());
  lines.Add("{}", skill.GetDescription());
  lines.Add("\n{}\n{}", Localize("DescriptionMenuSkillInfoHowToLevelUp"), skill.GetIncreaseDescription());
  lines.Add("\n{}", Localize("DescriptionMenuSkillInfoIncreasedPerLevel"));

  const CharacterPtr& character = MenuManager::Instance->currentCharacter;
  // Life and barrier per level come from the race and not from the skill's own list, so these two
  // rows need a current character and are skipped without one.
  if (skill.skillID == SkillId::kLevel && character) {
    lines.Add("+{} {}", character->Race().maximumLifePerLevel, Localize("StatMaximumLifeName"));
    lines.Add("+{} {}", character->Race().maximumBarrierPerLevel, Localize("StatMaximumBarrierName"));
  }
  for (const auto& [stat, amount] : skill.statIncreases) {
    const bool percent = stat->statDisplayType == StatDisplayType::Percent;
    // Percent stats are stored as fractions: 0.0125 becomes 1.25 and shows as "+1.25%". Other
    // stats are shown without decimals.
    lines.Add("+{} {}", percent ? FormatNumber(amount * 100, "0.00") + "%" : FormatNumber(amount, "0"),
              stat->GetName());
  }
  return lines.Take() + "\n";
}

std::string DescriptionTexts::GetRaceDescription(const RaceInfo& race) {
  return fmt::format("{}\n{}\n\n{}", GetHeading(race.GetName()), race.GetDescription(),
                     Labelled(Localize("DescriptionMenuRaceInfoLifePerLevel"),
                              Tinted(TextColorId::kGain, std::to_string(race.maximumLifePerLevel))));
}

std::string DescriptionTexts::GetStatDescription(const StatInfo& stat) {
  TextLines lines;
  lines.Add("{}\n\n{}", GetHeading(stat.GetName()), stat.GetDescription());
  // A maximum of 0 gets no row, even for a stat whose cap would be shown. The cap is written as a
  // percentage, so 0.75 reads "75%".
  if (StatDatabase::ShouldShowCap(stat) && stat.maxAmount != 0) {
    lines.Add("\n{}",
              Localize("DescriptionMenuMaxStatMessage", {{"x", FormatNumber(stat.maxAmount * 100, "0") + "%"}}));
  }
  return lines.Take();
}

std::string DescriptionTexts::GetGodDescription(const GodInfo& god) {
  GodsManager& gods = *GodsManager::Instance;
  const int exp = gods.GetCurrentGodExp(god.godID);
  const int needed = gods.GetGodExpNeeded(god.godID);
  TextLines lines;
  AddHeading(lines, god.GetDisplayName());
  lines.Add("\n{}", Localize("DescriptionMenuGodInfoFavorLevel", {{"x", std::to_string(gods.GetGodLevel(god.godID))}}));
  // The 100.0 makes the division a floating-point one: 30 of 80 gives 37.5, where whole numbers
  // would lose the fraction. Raising the divisor to at least 1 avoids dividing by zero when no
  // experience is needed, while the row still prints the real figure.
  lines.Add("{} / {} ({}%)", exp, needed, FormatNumber(100.0 * exp / std::max(needed, 1), "0.00"));
  lines.Add("\n{}", Localize("DescriptionMenuGodInfoStatBonuses"));
  for (const GodStatUpgrade& upgrade : god.statUpgrades) {
    AddShrineBonus(lines, upgrade, gods.GetTotalBaseUpgradedStat(god.godID, upgrade.stat->statID));
  }
  lines.Add("\n{}\n{}", Localize("DescriptionMenuGodInfoHowToGainFavor"), god.GetHowToGainFavor());
  return lines.Take();
}

std::string DescriptionTexts::GetGodAbilityDescription(const GodAbilityInfo& ability) {
  // The god's maximum power doubles as the ability's delay in seconds.
  const std::string seconds = std::to_string(GodsManager::Instance->GetGodAbilityMaxPower(ability.god->godID));
  TextLines lines;
  AddHeading(lines, ability.GetName());
  lines.Add("{}", ability.GetDescription());
  lines.Add("\n{} {}", Localize("DescriptionMenuAbilityInfoDelay"),
            Localize("DescriptionMenuAbilityInfoDelaySeconds", {{"x", seconds}}));
  lines.Add("{}\n{}", Localize("GodSpeedUpAbilityDelay"), ability.god->GetHowToGainFavor());
  return lines.Take();
}

std::string DescriptionTexts::GetAscendancyDescription(const Character& character) {
  GodsManager& gods = *GodsManager::Instance;
  // It opens with room for the page's own text above it, and each bonus ends its line.
  std::string text = fmt::format("\n\n{}\n\n<i>{}</i>\n", Localize("DescriptionAscendancyInfo"),
                                 Localize("DescriptionAscendancyTotalBonuses"));
  for (const GodInfo* god : gods.godDatabaseList) {
    for (const GodStatUpgrade& upgrade : god->statUpgrades) {
      // This is the bonus for a single ascendancy level, multiplied below: 0.5 per level at level
      // 4 gives 2. At level 0 every row comes out as zero and so muted.
      const float perLevel = gods.GetTotalPerAscendancyStatBonus(god->godID, upgrade.stat->statID);
      TextLines line;
      AddShrineBonus(line, upgrade, perLevel * character.GetAscendancyLevel());
      text += line.Take() + "\n";
    }
  }
  return text;
}

std::string DescriptionTexts::GetLocationUpgradeDescription(const LocationInfo& location) {
  const int level = TownManager::Instance->GetLevelOfLocation(location);
  TextLines lines;
  lines.Add("{}", GetHeading(fmt::format("{} Lv {}", location.GetName(), level + 1)));
  lines.Add("\n{}", Localize("DescriptionMenuLocationUpgradeInfo"));
  // The present level is also the index of the next upgrade: at level 2 the heading says "Lv 3"
  // and entry 2 is read. Call this only while a further upgrade exists, since at() throws when
  // there is no entry for the level.
  for (const std::string& key : location.locationUpgradeCosts.at(level).upgradeDescriptions) {
    lines.Add("+ {}", Localize(key));
  }
  return "\n" + lines.Take() + "\n";
}

std::string DescriptionTexts::GetWorldSettingsDescription(float worldsetting1, float worldsetting2, float worldsetting3,
                                                          float worldsetting4, float worldsetting5) {
  // The first four settings are multipliers and take the default "x" before the number; the fifth
  // passes an empty sign and shows the bare number.
  const auto shown = [](float value, std::string_view sign = "x") {
    return Tinted(TextColorId::kSetting, Concat(sign, FormatNumber(value)));
  };
  return Localize("WorldSettingsMenuViewSettings", {{"x1", shown(worldsetting1)},
                                                    {"x2", shown(worldsetting2)},
                                                    {"x3", shown(worldsetting3)},
                                                    {"x4", shown(worldsetting4)},
                                                    {"x5", shown(worldsetting5, "")}});
}

std::string DescriptionTexts::GetPriceLine(PriceKind kind, int64_t amount) {
  // Indexed by the value of PriceKind without a range check, so the keys must stay in the enum's
  // order and a new kind needs its key at the matching place.
  constexpr std::string_view kKeys[] = {"DescriptionMenuItemWorth", "DescriptionMenuItemSellsFor",
                                        "DescriptionMenuItemCosts"};
  return Tinted(TextColorId::kWorth, Localize(kKeys[static_cast<int>(kind)],
                                              {{"x", fmt::format("{} {}", amount, Localize("CurrencyUnit"))}}));
}

std::string DescriptionTexts::GetPriceLine(const ItemObject& item, InventoryMode mode) {
  // Takes both the wording and the figure from the same mode, so that they cannot disagree.
  return GetPriceLine(GetPriceKind(mode), GetShownPrice(item, mode));
}

std::string DescriptionTexts::GetHeading(std::string_view name) {
  // The bold tags enclose the colour, so the name may bring tags of its own as long as they are
  // closed.
  return Concat("<b>", Tinted(TextColorId::kHeading, name), "</b>");
}

}  // namespace qm
