/// The guild and its town: the board, quests and ranks, buildings, weather, and how a game is set up.

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "characters/definitions/skill_info.h"
#include "content/content_test.h"
#include "engine/data/data_value.h"
#include "engine/platform/content_folders.h"
#include "engine/render/image_codec.h"
#include "frame/gameplay_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_info.h"
#include "guild/achievements/achievement_info.h"
#include "guild/guild_upgrade_info.h"
#include "guild/ids/achievement_ids.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "guild/ids/location_ids.h"
#include "guild/ids/tutorial_ids.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "guild/town/town_weather_data.h"
#include "guild/world_settings.h"
#include "save/save_file.h"
#include "screens/story/text_cutscene_info.h"
#include "screens/story/tutorial_info.h"

namespace qm {
namespace {

class GuildContent : public ContentTest {
 protected:
  // Compares whole ids, so a differing prefix or suffix doesn't match. It takes any range of ids,
  // such as the kAll lists of the rules.
  static bool IsAmong(const auto& ids, std::string_view id) { return std::ranges::find(ids, id) != std::end(ids); }
};

TEST_F(GuildContent, TheBoardIsSevenBySevenAndEveryCellDoesSomething) {
  EXPECT_EQ(All<GuildUpgradeInfo>().size(), 49u);
  // The set is kept across all cells, so a stat listed by two of them is caught at the second.
  std::set<const StatInfo*> raised;
  for (const GuildUpgradeInfo* cell : All<GuildUpgradeInfo>()) {
    SCOPED_TRACE(Where(cell));
    EXPECT_GT(cell->totalPoints, 0);
    EXPECT_GT(cell->amountPerUpgrade, 0);
    // A cell works through the stats it raises or through a rule that looks for its id; one of the
    // two is enough.
    EXPECT_TRUE(!cell->upgradeStats.empty() || IsAmong(GuildUpgradeId::kAll, cell->upgradeID)) << "no rule asks for it";
    for (const StatInfo* stat : cell->upgradeStats) {
      EXPECT_TRUE(raised.insert(stat).second) << "only the first cell that lists a stat counts";
    }
    // A brace that is left means that a placeholder in the text found no value.
    EXPECT_EQ(cell->GetDescription().find('{'), std::string::npos) << cell->GetDescription();
  }
}

TEST_F(GuildContent, NoFullCellTakesAwayTheWholeOfWhatItLessens) {
  using namespace GuildUpgradeId;
  // These are the cells whose total is held below a whole. A new cell that lessens something has
  // to be added by hand to be checked.
  for (const std::string_view id : {kShopBuyPrice, kHirePrice, kNeedLessQuestObjective, kNegativeStatusEffectsLength,
                                    kNegativeStatusEffectChance, kNegativeEventChance, kDamagePenetration}) {
    const GuildUpgradeInfo* cell = Find<GuildUpgradeInfo>(id);
    ASSERT_NE(cell, nullptr) << id;
    // The comparison is strict: four points of 0.25 make 1 and fail, while three make 0.75 and
    // pass.
    EXPECT_LT(cell->amountPerUpgrade * static_cast<float>(cell->totalPoints), 1) << Where(cell);
  }
}

TEST_F(GuildContent, EveryQuestHasOneObjectiveThatCanBeMet) {
  for (const QuestInfo* quest : All<QuestInfo>()) {
    SCOPED_TRACE(Where(quest));
    // Counting the true entries rejects a quest with no objective as well as one with two.
    const bool objectives[] = {quest->monsterToDispatch != nullptr, quest->requiredSkillLevel != nullptr,
                               quest->locationToLevel != nullptr, quest->endlessDungeonQuest};
    EXPECT_EQ(std::ranges::count(objectives, true), 1);
    // This field is not one of the four objectives above, and no quest may use it.
    EXPECT_EQ(quest->dungeonToComplete, nullptr);
    EXPECT_TRUE(!quest->repeatable || quest->monsterToDispatch) << "only a kill can be done again";
    EXPECT_GT(quest->targetAmount, 0);
    if (quest->requiredSkillLevel) {
      // A target above the skill's top level could not be reached; the check for buildings below
      // follows the same idea with the top level that the town manager gives.
      EXPECT_LE(quest->targetAmount, quest->requiredSkillLevel->maxLevel);
    }
    if (quest->locationToLevel) {
      EXPECT_LE(quest->targetAmount, TownManager::Instance->GetTopLevelOfLocation(*quest->locationToLevel));
    }
  }
}

TEST_F(GuildContent, AQuestsLastSceneGoesOnToPayForIt) {
  for (const QuestInfo* quest : All<QuestInfo>()) {
    // Either closing scene may be missing, but one that exists must lead on to the reward. The
    // opening scene has to close without paying.
    for (const TextCutsceneInfo* scene : {quest->finishQuestTextCutsceneYou, quest->finishQuestTextCutsceneOther}) {
      EXPECT_TRUE(!scene || scene->afterCutsceneAction == AfterCutsceneAction::FinishQuestCutscene) << Where(quest);
    }
    const TextCutsceneInfo* first = quest->acceptQuestTextCutscene;
    EXPECT_TRUE(!first || first->afterCutsceneAction == AfterCutsceneAction::Close) << Where(quest);
  }
}

// Plays through the guild's whole career. The map sorts the boards by rank, and each board must be
// open with the experience of the boards before it alone, because the requirement is checked
// before its own quests are paid. At the end the guild must be at the top rank without having gone
// past the last one.
TEST_F(GuildContent, EachBoardLeadsToTheNextRankAndAllTogetherStayWithinTheRanks) {
  constexpr std::size_t kTicketsOnABoard = 8;
  std::map<QuestRank, std::vector<const QuestInfo*>> boards;
  for (const QuestInfo* quest : All<QuestInfo>()) boards[quest->questRank].push_back(quest);
  // The guild's quest level and its buildings live in the save, so the run has to start from a new
  // one.
  SaveFile::Instance->Initialize();
  // The hall is raised to its top level first, so that its level can't be what holds a rank back.
  const LocationInfo& hall = *Find<LocationInfo>(LocationId::kAdventurerGuild);
  while (TownManager::Instance->GetNextUpgradeCost(hall)) TownManager::Instance->LevelUpLocation(hall);

  QuestManager& quests = *QuestManager::Instance;
  for (const auto& [rank, board] : boards) {
    SCOPED_TRACE(EnumName(rank));
    EXPECT_TRUE(quests.DoesPlayerMeetQuestRankRequirements(static_cast<int>(rank)));
    EXPECT_LE(board.size(), kTicketsOnABoard);
    for (const QuestInfo* quest : board) quests.GainGuildQuestExp(quest->GetExpReward());
  }
  EXPECT_TRUE(quests.IsGuildAtMaxQuestRank());
  EXPECT_LE(SaveFile::Instance->guildQuestLevel, static_cast<int>(QuestRank::X));

  int position = 0;
  for (const QuestRankDisplay* rank : All<QuestRankDisplay>()) {
    // The records must follow the numbers of the ranks from 0 without a gap, so that a rank can
    // serve as an index.
    EXPECT_EQ(static_cast<int>(rank->rank), position++) << Where(rank);
  }
  // By now position is the number of records: with ten of them, a level of 9 still has its own but
  // 10 does not.
  EXPECT_GT(position, SaveFile::Instance->guildQuestLevel) << "the last rank reached has no record";
}

TEST_F(GuildContent, EveryAchievementAndTutorialIsOneThatTheGameGivesOut) {
  for (const AchievementInfo* achievement : All<AchievementInfo>()) {
    // The id has to be one that the rules know, as nothing else would hand the achievement out.
    EXPECT_TRUE(IsAmong(AchievementId::kAll, achievement->achievementID)) << Where(achievement);
    EXPECT_GT(achievement->rewardCurrency, 0) << Where(achievement);
  }
  for (const TutorialInfo* tutorial : All<TutorialInfo>()) {
    EXPECT_TRUE(IsAmong(TutorialId::kAll, tutorial->tutorialID)) << Where(tutorial);
    EXPECT_FALSE(tutorial->tutorialScreens.empty()) << Where(tutorial);
  }
  for (const TextCutsceneInfo* scene : All<TextCutsceneInfo>())
    EXPECT_FALSE(scene->cutsceneText.empty()) << Where(scene);
}

// Draws each icon and measures the box around its visible pixels, since the size stated in an SVG
// says nothing about how much of it is filled.
TEST_F(GuildContent, EveryTutorialsIconFillsItsFrameInTheHelpIndex) {
  constexpr int kSide = 64;
  for (const TutorialInfo* tutorial : All<TutorialInfo>()) {
    const Sprite icon = tutorial->GetIcon();
    const std::filesystem::path file = ContentFolder() / "art" / (icon.Name() + ".svg");
    // Without the file there is nothing to draw, so the test ends here; the same goes for a
    // drawing that fails.
    ASSERT_TRUE(std::filesystem::exists(file)) << Where(tutorial);
    const std::optional<Bitmap> drawn = RasteriseSvg(ReadContentFile(file), kSide, kSide);
    ASSERT_TRUE(drawn) << Where(tutorial);
    // The bounds start inside out, so the first visible pixel sets all four. A blank icon leaves
    // them as they are, and the result, -1 - 64 + 1 = -64, fails the check below.
    int top = drawn->height, bottom = -1, left = drawn->width, right = -1;
    for (int y = 0; y < drawn->height; ++y) {
      for (int x = 0; x < drawn->width; ++x) {
        // The top byte is the opacity. Pixels below 32 of 255 are skipped, so that a faint edge or
        // shadow doesn't make an icon seem larger.
        if ((drawn->At(x, y) >> 24) < 32) continue;
        top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
      }
    }
    // The longer side must cover 64 x 3 / 4 = 48 pixels; the 1 is added because both ends count,
    // so 8 to 55 makes 48. A narrow icon passes if it is tall enough.
    EXPECT_GE(std::max(bottom - top, right - left) + 1, kSide * 3 / 4) << Where(tutorial) << " " << icon.Name();
  }
}

TEST_F(GuildContent, FiveHomeAndFiveMarketBuildingsGrowToLevelFiveAndOfferEveryScreen) {
  const auto buildings = All<LocationInfo>();
  // The position in this list decides below which half a building belongs to, so a wrong number
  // ends the test.
  ASSERT_EQ(buildings.size(), 10u);
  std::set<std::string_view> offered;
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    const LocationInfo& building = *buildings[i];
    SCOPED_TRACE(Where(&building));
    // The first five records are the home buildings and the rest the market, so moving a record
    // between the halves fails even if its flags are right.
    EXPECT_EQ(building.townBuilding, i < 5);
    EXPECT_EQ(building.marketBuilding, i >= 5);
    EXPECT_EQ(TownManager::Instance->GetTopLevelOfLocation(building), 5);
    EXPECT_NE(Find<MenuInfo>(building.menuID), nullptr) << building.menuID;
    for (const LocationMenu& menu : building.locationMenus) {
      offered.insert(menu.menuID);
      EXPECT_NE(Find<MenuInfo>(menu.menuID), nullptr) << menu.menuID;
      // Buildings stop at level 5, so a screen or a shop line that asks for more would stay out of
      // reach.
      EXPECT_LE(menu.requiredLevel, 5) << menu.menuID;
      if (menu.menuID == MenuId::kShopping || menu.menuID == MenuId::kShoppingTown) {
        EXPECT_TRUE(building.HasShop());
      }
    }
    for (const ShopItem& line : building.shopItems) EXPECT_LE(line.levelAppearsAt, 5);
  }
  using namespace MenuId;
  // This is the list of screens that have to be reachable from the town; a new one must be added
  // here to be checked.
  for (const std::string_view screen :
       {kRosterMenu, kGuildChessboardMenu, kExpeditionsMenu, kGuildEditMenu, kInventoryMenu, kEquipmentMenu,
        kItemUtilityEquipMenu, kTavern, kQuests, kAchievements, kBeastiary, kAbilityMenu, kPerksMenu, kCharacterMenu,
        kSkillTraining, kShopping, kShoppingTown, kUpgradeEquipmentMenu, kDismantlingMenu}) {
    EXPECT_TRUE(offered.contains(screen)) << "no building offers " << screen;
  }
}

TEST_F(GuildContent, ANewGuildCanBuildItsHouseAndStorehouseAndStillHire) {
  constexpr int kPriceOfAHirePerLevel = 100;
  // A new save gives the guild its real starting money, which the two purchases then draw on in
  // turn.
  SaveFile::Instance->Initialize();
  for (const std::string_view id : {LocationId::kGuildhouse, LocationId::kStorehouse}) {
    EXPECT_TRUE(TownManager::Instance->BuyLocationUpgrade(*Find<LocationInfo>(id))) << id;
  }
  EXPECT_GT(TownManager::Instance->GetMaxRosterSize(), 1);
  // The hire has to be affordable from what is left after both purchases, so raising either price
  // or lowering the starting money can break this.
  EXPECT_TRUE(SaveFile::Instance->inventory.HasEnoughCurrency(kPriceOfAHirePerLevel));
}

TEST_F(GuildContent, EveryKindOfWeatherCanBeRolled) {
  std::set<TownWeather> kinds;
  for (const TownWeatherData* weather : All<TownWeatherData>()) {
    EXPECT_GT(weather->rollChances, 0) << Where(weather);
    kinds.insert(weather->townWeather);
  }
  using enum TownWeather;
  // Comparing whole sets catches a kind of weather without a record as well as a record of a kind
  // not named here.
  EXPECT_EQ(kinds, (std::set{Default, Sunny, Rain, Windy}));
}

TEST_F(GuildContent, EachWorldSettingRisesInTenStepsWithTheOrdinaryRateAsItsDefault) {
  WorldSettingChoices choices;
  Definitions::Current().ReadSettings(WorldSettingChoices::kSettings, choices);
  // adjacent_find looks for a pair whose left value is greater than or equal to the right one.
  // Finding none means that the values rise strictly: 1, 2, 3 passes, but 1, 1, 2 does not.
  const auto rises = [](const auto& values) {
    return values.size() == WorldSettingChoices::kHighest + 1u &&
           std::ranges::adjacent_find(values, std::greater_equal{}) == values.end();
  };
  EXPECT_TRUE(rises(choices.guildPointSettings));
  for (const auto& rates : {choices.experienceRateSettings, choices.monsterStrengthSettings,
                            choices.currencyRateSettings, choices.dropRateSettings}) {
    // A list that is too short must end the test, because kDefault is used as an index next.
    ASSERT_TRUE(rises(rates)) << testing::PrintToString(rates);
    // A default of 1 leaves the ordinary rate unchanged. The guild points are tested only for
    // rising, as they aren't among these rates.
    EXPECT_EQ(rates[WorldSettingChoices::kDefault], 1);
  }
}

TEST_F(GuildContent, SavingIsForbiddenOnlyBeforeAGameIsOpenAndDuringARun) {
  using namespace MenuId;
  const std::set forbidden{kTitleMenu,         kTitleCreditsMenu, kWorldSettingsMenu, kCharacterCreationHomeMenu,
                           kGuildCreationMenu, kDungeoning};
  for (const MenuInfo* menu : All<MenuInfo>()) {
    // The comparison is exact in both directions: a menu outside the set must allow saving, so a
    // new one that shouldn't has to be added above.
    EXPECT_EQ(menu->canSaveInMenu, !forbidden.contains(menu->menuID)) << Where(menu);
  }
}

// Guards the shipped settings against switches left over from trying things out: the content must
// be on, and the shortcuts that skip requirements, events or weather must be off.
TEST_F(GuildContent, TheWholeGameIsSwitchedOnAndNoDeveloperSwitchIs) {
  const GameplayManager& game = *GameplayManager::Instance;
  EXPECT_TRUE(game.playTutorials);
  EXPECT_TRUE(game.playTextCutscenes);
  EXPECT_TRUE(game.enablePostgameContent);
  EXPECT_FALSE(game.ignoreGodRequirements);
  EXPECT_FALSE(game.noDungeonEvents);
  EXPECT_FALSE(TownManager::Instance->onlyDefaultWeather);
}

}  // namespace
}  // namespace qm
