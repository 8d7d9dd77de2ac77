#include <gmock/gmock.h>

#include "characters/character.h"
#include "guild/guild_manager.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "support/mid_game.h"
#include "support/rules_world.h"

namespace qm {
namespace {

TEST(RoundTripTest, AGameWellUnderWayIsSavedLoadedAndSavedAgainToTheSameDocument) {
  const RulesWorld world;
  BuildMidGame({.members = 7, .items = 150});
  SaveFile& save = *SaveFile::Instance;
  ASSERT_THAT(save.characterRoster.back()->equippedEquipment, testing::Each(testing::NotNull()));
  ASSERT_FALSE(save.expeditions.empty() || save.guildUpgradePoints.empty() || save.godSaveDatas.empty());
  const int strength = save.characterRoster.back()->totalExpeditionPoints;

  SaveManager& saves = *SaveManager::Instance;
  saves.SetSaveFileNumber(1);
  ASSERT_TRUE(saves.SaveGame());
  save.CloseGame();
  saves.LoadGame();
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();

  EXPECT_EQ(saves.GetSaveData(), saves.GetFileData(saves.GetSaveFile()));
  EXPECT_EQ(save.characterRoster.back()->totalExpeditionPoints, strength);
}

}  // namespace
}  // namespace qm
