/*
 * Cuts the welcoming of a returned expedition short and checks that its rewards are paid wholly or
 * not at all. The fixture saves a game and notes its purse and run count; a test starts the
 * conversion, ends the game part way, reopens the slot and compares what was loaded with those
 * numbers.
 */
#include "dungeons/expeditions/expedition.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "support/game_test.h"

namespace qm {
namespace {

class HomecomingTest : public GameTest {
 protected:
  static constexpr int kRuns = 12;

  /// A saved game whose one expedition, of `kRuns` runs, is waiting to be welcomed.
  HomecomingTest() {
    Play("fixture mid-game\nclock 7200\nwait 2\nfixture save");
    purseBefore = Save().inventory.currencyAmount;
    runsBefore = Save().guildDataTotalDungeonRuns;
  }

  // Looked up anew on each call, so after Reopen it reaches the loaded save and not a reference
  // from before the restart.
  static SaveFile& Save() { return *SaveFile::Instance; }
  static ExpeditionManager& Expeditions() { return *ExpeditionManager::Instance; }
  static void Welcome() { Expeditions().ConvertExpeditionToDungeonData(Save().expeditions.at(0)); }
  void Reopen() { Play("include steps/start.pilot\npress title/slot[0]/open"); }

  std::int64_t purseBefore = 0;
  std::int64_t runsBefore = 0;
};

TEST_F(HomecomingTest, ClosingHalfWayKeepsTheExpeditionAndNoneOfItsRewards) {
  const auto itemsBefore = Save().inventory.itemInventory.size();
  Welcome();
  ASSERT_TRUE(Await([&] { return Save().inventory.itemInventory.size() > itemsBefore; }, 5));
  ASSERT_TRUE(Expeditions().IsResolvingExpedition());
  Restart();
  Reopen();
  EXPECT_EQ(Save().expeditions.size(), 1u);
  EXPECT_EQ(Save().inventory.itemInventory.size(), itemsBefore);
  EXPECT_EQ(Save().inventory.currencyAmount, purseBefore);
}

TEST_F(HomecomingTest, AnAutosaveThatFallsDueHalfWayWaitsAndKeepsThePayOnce) {
  Welcome();
  // Makes the autosave due while rewards are still being handed out. Written too early, it could
  // hold both the pay and the expedition, which could then pay again.
  SaveManager::Instance->autoSaveTimer = SaveManager::kAutosaveSeconds;
  Play("until menu DungeonResultsMenu\nwait 0.1");
  const std::int64_t pay = Expeditions().dungeonExpeditionData.currencyGained;
  ASSERT_GT(pay, 0);
  Kill();
  Reopen();
  EXPECT_TRUE(Save().expeditions.empty());
  EXPECT_EQ(Save().inventory.currencyAmount, purseBefore + pay);
  EXPECT_EQ(Save().guildDataTotalDungeonRuns, runsBefore + kRuns);
}

}  // namespace
}  // namespace qm
