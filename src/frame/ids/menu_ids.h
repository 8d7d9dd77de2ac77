#pragma once

#include "engine/core/id_list.h"

/// The menus that code names.
namespace qm::MenuId {

// clang-format off
#define QM_MENU_IDS(ID) \
  ID(kWorldSettingsMenuEdit, "WorldSettingsMenuEdit") \
  ID(kWorldSettingsMenu, "WorldSettingsMenu") \
  ID(kQuests, "QUESTS") \
  ID(kDungeonSelectMenu, "DungeonSelectMenu") \
  ID(kGuildChessboardMenu, "GuildChessboardMenu") \
  ID(kShoppingDistrictMenu, "ShoppingDistrictMenu") \
  ID(kBeastiary, "BEASTIARY") \
  ID(kCharacterEditMenu, "CharacterEditMenu") \
  ID(kDungeonResultsMenu, "DungeonResultsMenu") \
  ID(kCharacterCreationHomeMenu, "CharacterCreationHomeMenu") \
  ID(kCreditsMenu, "CreditsMenu") \
  ID(kTavern, "TAVERN") \
  ID(kGuildCreationMenu, "GuildCreationMenu") \
  ID(kTitleCreditsMenu, "TitleCreditsMenu") \
  ID(kTitleMenu, "TitleMenu") \
  ID(kDismantlingMenu, "DismantlingMenu") \
  ID(kCharacterChangeRaceMenu, "CharacterChangeRaceMenu") \
  ID(kPerksMenu, "PerksMenu") \
  ID(kHomeMenu, "HomeMenu") \
  ID(kEquipmentMenu, "EquipmentMenu") \
  ID(kExpeditionsMenu, "ExpeditionsMenu") \
  ID(kAchievements, "ACHIEVEMENTS") \
  ID(kShopping, "SHOPPING") \
  ID(kShoppingTown, "SHOPPINGTOWN") \
  ID(kGuildEditMenu, "GuildEditMenu") \
  ID(kAbilityMenu, "AbilityMenu") \
  ID(kSkillTraining, "SKILLTRAINING") \
  ID(kExtraInfo, "EXTRAINFO") \
  ID(kGodsShrineMenu, "GodsShrineMenu") \
  ID(kInventoryMenu, "InventoryMenu") \
  ID(kCharacterMenu, "CharacterMenu") \
  ID(kItemUtilityEquipMenu, "ItemUtilityEquipMenu") \
  ID(kUpgradeEquipmentMenu, "UpgradeEquipmentMenu") \
  ID(kDungeonViewMenu, "DungeonViewMenu") \
  ID(kRosterMenu, "RosterMenu") \
  ID(kDungeoning, "DUNGEONING")
// clang-format on
QM_ID_LIST(QM_MENU_IDS);

}  // namespace qm::MenuId
