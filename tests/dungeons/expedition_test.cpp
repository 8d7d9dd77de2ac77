/*
 * Sends parties on timed expeditions, moves the wall clock and checks what they bring home. An
 * expedition is created in the save, becomes complete when the clock reaches its finish, and is
 * then resolved over several frames into a shared report, the inventory and the guild's records.
 * The helpers keep that order: Send, move the clock, set the hero's strength, WelcomeHome.
 * MoveClock changes the wall time that expeditions are measured by, whereas Advance lets the game
 * run so that its periodic checks and the resolution can proceed.
 */
#include "dungeons/expeditions/expedition.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "dungeons/expeditions/expedition_manager.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "guild/guild_fixture.h"
#include "guild/quests/quest_manager.h"
#include "items/item_object.h"
#include "items/item_prices.h"
#include "items/loot_filter_options.h"
#include "save/document_limits.h"
#include "save/save_manager.h"

namespace qm {
namespace {

class Expeditions : public GuildFixture {
 protected:
  static ExpeditionManager& Manager() { return *ExpeditionManager::Instance; }
  static ExpeditionData& Report() { return Manager().dungeonExpeditionData; }

  // Puts the hero alone in the middle slot of party 1 and sends it. The caller shares ownership,
  // so the expedition can still be examined after the save has dropped it.
  std::shared_ptr<Expedition> Send(int seconds, std::string_view dungeonID = "cellar") {
    Save().partyLoadouts[1].characterIDs = {0, Hero().characterID, 0};
    Save().StartExpedition(1, dungeonID, seconds);
    return Save().expeditions.back();
  }

  // The resolution is spread over frames, so they are advanced until it ends. The limit of 1000
  // turns one that never ends into a failure instead of a hang.
  void WelcomeHome(const std::shared_ptr<Expedition>& expedition) {
    Manager().ConvertExpeditionToDungeonData(expedition);
    for (int frame = 0; frame < 1000 && Manager().IsResolvingExpedition(); ++frame) Advance();
    ASSERT_FALSE(Manager().IsResolvingExpedition());
  }

  /// Sends the hero with that share of the recommended points, and welcomes the party home when its time is up.
  void RunExpedition(int seconds, float strength, std::string_view dungeonID = "cellar") {
    const auto expedition = Send(seconds, dungeonID);
    MoveClock(seconds);
    const int recommended = Dungeons().GetDungeon(dungeonID)->GetSuggestedEP();
    ASSERT_GT(recommended, 0);
    // The points are set after sending and just before the resolution, which is where they count.
    // A strength of 1 is an even match.
    Hero().totalExpeditionPoints = static_cast<int>(strength * static_cast<float>(recommended));
    WelcomeHome(expedition);
  }
};

TEST_F(Expeditions, APartyIsAwayUntilTheWallClockSaysOtherwise) {
  int arrivals = 0;
  Manager().expeditionFinished.Connect(Manager(), [&] { ++arrivals; });
  const auto expedition = Send(600);
  EXPECT_TRUE(Manager().IsCharacterOnAnExpedition(Hero()));
  EXPECT_FALSE(Manager().IsCharacterOnAnExpedition(*Hire()));
  EXPECT_FALSE(Manager().IsCharacterOnAnExpedition(Character())) << "an empty slot holds nobody";

  MoveClock(-5000);
  // A clock set back to before the departure gives an elapsed time of 0, not a negative one.
  EXPECT_EQ(expedition->GetTimeElapsed(), 0);
  // The two moves add up to 590 of the 600 seconds, so the party must still be away; the next 10
  // complete it.
  MoveClock(5590);
  Advance(2);
  EXPECT_EQ(Manager().GetAmountOfCompletedExpeditions(), 0);
  MoveClock(10);
  Advance(3);
  EXPECT_EQ(Manager().GetAmountOfCompletedExpeditions(), 1);
  // Several seconds of checks pass after the finish, but the arrival is announced once.
  EXPECT_EQ(arrivals, 1);

  MoveClock(-5000);
  // Once noticed, a finish is final: setting the clock back does not send the party out again.
  EXPECT_EQ(expedition->GetTimeElapsed(), 600);
}

TEST_F(Expeditions, AClockSetBackNeverShowsMoreThanTheLengthAndThePartyIsPaidOnce) {
  constexpr int kLength = 3600;
  constexpr double kYears = 29981.0 * 3600;
  struct Case {
    const char* name;
    double forward, back;  // seconds, after sending
    int left;              // what the time left reads then
    const char* shown;
  };
  // Within the expedition, 1200 forward and 600 back leave 600 elapsed and 3000 to go. In the
  // other cases the clock stands before the departure, so the real distance to the finish exceeds
  // the length and the display is held to 3600.
  const Case cases[] = {
      {"set back within the expedition", 1200, 600, 3000, "00:50:00"},
      {"set back to before it was sent", 0, 10, kLength, "01:00:00"},
      {"set back years", 0, kYears, kLength, "01:00:00"},
      {"set back years, half way home", 1800, kYears, kLength, "01:00:00"},
  };
  Save().showNotificationsOption = true;
  int paid = 0;
  // The signal also fires for a resolution that pays nothing, and its flag then adds 0.
  Manager().resolutionEnded.Connect(Manager(), [&](bool counted) { paid += counted; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save().expeditions.clear();
    // The list is emptied for each case, so the single notification found later belongs to this
    // expedition.
    platform.notifications.scheduled.clear();
    const auto expedition = Send(kLength);
    MoveClock(c.forward);
    MoveClock(-c.back);
    EXPECT_EQ(expedition->timeLeft(), c.left);
    EXPECT_EQ(expedition->GetTimeElapsed(), kLength - c.left);
    const std::string shown = Manager().FullTimeLeftInExpedition(nullptr, expedition->timeLeft());
    // The grey markup is removed so that the bare digits can be compared.
    EXPECT_EQ(Replaced(Replaced(shown, "<color=muted>0</color>", "0"), "<color=muted>:</color>", ":"), c.shown);

    // The next check brings the finish back within the length, and the notification with it.
    Advance(1);
    ASSERT_EQ(platform.notifications.scheduled.size(), 1u);
    const double toFinish = expedition->finishTime.SecondsSince(platform.now);
    EXPECT_LE(toFinish, kLength);
    EXPECT_EQ(platform.notifications.scheduled.begin()->second.fireTime.SecondsSince(expedition->finishTime), 0);
    EXPECT_EQ(Manager().GetAmountOfCompletedExpeditions(), 0);
    // The wait is taken from the corrected finish, so the party arrives at that very second even
    // after years of difference.
    MoveClock(toFinish);
    Advance(1);
    EXPECT_EQ(Manager().GetAmountOfCompletedExpeditions(), 1);

    const int before = paid;
    WelcomeHome(expedition);
    // The second welcome of the same expedition must pay nothing.
    WelcomeHome(expedition);
    EXPECT_EQ(paid - before, 1);
    EXPECT_EQ(Report().totalSeconds, kLength);
  }
}

TEST_F(Expeditions, WhatTheDefeatsTeachCountsAtOnceForEveryMember) {
  const CharacterPtr stayedHome = Hire();
  RunExpedition(36000, 2);
  ASSERT_GE(Guild().GetAmountOfMonsterDefeated("rat"), Guild().monsterDefeatedBonusThreshold)
      << "the defeats must teach something";
  const int away = Hero().totalExpeditionPoints;
  const int home = stayedHome->totalExpeditionPoints;
  // If the resolution has already applied what the defeats teach, recalculating all members
  // changes no points, neither for the traveller nor for the one who stayed.
  Guild().UpdateStatsOfAllGuildMembers();
  EXPECT_EQ(Hero().totalExpeditionPoints, away);
  EXPECT_EQ(stayedHome->totalExpeditionPoints, home);
}

TEST_F(Expeditions, ThreePartiesKeepTheirSlotsThroughASave) {
  Save().partyLoadouts[2].characterIDs = {4, 0, 5};
  Save().partyLoadouts[3].characterIDs = {0, 6, 0};
  Save().StartBigExpedition(0, 2, 3, "abyss", 3600);
  const Expedition& sent = *Save().expeditions.at(0);

  Expedition loaded;
  loaded.LoadFromXml(Parse(Written(sent)));
  // Three slots for each party are kept in order, empty ones included. Party 0 gives three zeros,
  // then 4, 0, 5 and 0, 6, 0 follow.
  EXPECT_EQ(loaded.partyCharacterIDs, (std::vector{0, 0, 0, 4, 0, 5, 0, 6, 0}));
  EXPECT_EQ(loaded.timeLeft(), 3600);
  EXPECT_EQ(Written(loaded), Written(sent));
}

TEST_F(Expeditions, OldAndDamagedElementsLoadSensibly) {
  // The save is made to look 600 seconds old, and the time since then must be calculated before
  // anything loads. An element that stores only its time left has those seconds taken off: 3600
  // becomes 3000, and 500 stops at 0.
  Save().timeSaved = WallClock::Now().AddSeconds(-600).ToIsoText();
  Save().CalculateTimeSinceLastSave();
  const std::pair<const char*, int> cases[] = {
      {R"(<expedition fullTime="3600" timeLeft="3600"/>)", 3000},
      {R"(<expedition fullTime="3600" timeLeft="500"/>)", 0},
      {R"(<expedition timeLeft="3600"/>)", 0},  // of no length, it is home at once
      {R"(<expedition finishTime="soon"/>)", 0},
  };
  Expedition loaded;
  for (const auto& [xml, timeLeft] : cases) {
    loaded.LoadFromXml(Parse(xml));
    EXPECT_EQ(loaded.timeLeft(), timeLeft) << xml;
  }

  std::string crowd;
  for (int slot = 0; slot < 12; ++slot) crowd += "<entry>1</entry>";
  loaded.LoadFromXml(
      Parse(R"(<expedition fullTime="2000000000"><partyCharacterIDs>)" + crowd + "</partyCharacterIDs></expedition>"));
  // Of twelve stored members nine are kept, the size of three parties. The excessive length is
  // held to the limit, and since the party counts as home, the elapsed time equals that whole
  // length.
  EXPECT_EQ(loaded.partyCharacterIDs.size(), 9u);
  EXPECT_EQ(loaded.GetTimeElapsed(), Expedition::kMaxSeconds);
  // An element of another name is refused with an error, not skipped.
  EXPECT_THROW(loaded.LoadFromXml(Parse("<outing/>")), Error);
}

TEST_F(Expeditions, OnlyLeadingZerosOfTheTimeAreGrey) {
  // A dot stands for a grey zero. Grey ends at the first digit that is not 0, so 65 seconds read
  // "..:.1:05" with the zero of the seconds in full colour. Hours may take three digits: 360,610
  // seconds are 100 hours, 10 minutes and 10 seconds.
  const std::pair<int, const char*> cases[] = {
      {0, "..:..:.."}, {65, "..:.1:05"}, {3600, ".1:00:00"}, {360'610, "100:10:10"}};
  for (const auto& [seconds, expected] : cases) {
    const std::string text = Manager().FullTimeLeftInExpedition(nullptr, seconds);
    EXPECT_EQ(Replaced(Replaced(text, "<color=muted>0</color>", "."), "<color=muted>:</color>", ":"), expected);
  }
}

TEST_F(Expeditions, TheReportKeepsStartingLevelsAndTheLatestLogs) {
  Hero().SetSkillLevel("dodge", 7);
  Manager().StartNewDungeonExpeditionData({0, Hero().characterID, 99}, "cellar");
  Report().AddSkillExpGainedData(Hero().characterID, "dodge", 0);
  // The level rises after the report has begun, and the report must keep the 7 it started from.
  Hero().SetSkillLevel("dodge", 8);
  // Three such gains make 2,999,999,997, more than an int holds, so the total has to stop at the
  // largest int instead of wrapping round.
  for (int i = 0; i < 3; ++i) Report().AddSkillExpGainedData(Hero().characterID, "dodge", 999'999'999);
  const ExpeditionPartyCharacterData& hero = Report().partyData.at(1);
  EXPECT_EQ(hero.startingSkillLevels.At("dodge"), 7);
  EXPECT_EQ(hero.skillExpTotals.At("dodge"), std::numeric_limits<int>::max());
  EXPECT_EQ(hero.lifeBeforeExpedition, Hero().GetTotalStatInt("maximumlife"));
  // The empty slot keeps its place in the report, which is why the hero is found at index 1.
  EXPECT_TRUE(Report().partyData.at(0).skillExpTotals.empty());

  for (int visit = 1; visit <= 11; ++visit) Report().AddDungeonLog(std::to_string(visit));
  EXPECT_EQ(Report().GetDungeonLogAmount(), 10);
  // Ten logs are kept, so the eleventh pushes out "1" and index 0 now holds "2".
  EXPECT_EQ(Report().GetDungeonLog(0), "2");
}

TEST_F(Expeditions, AnEvenMatchFightsTwentyNineBattlesARun) {
  // The purse starts at zero so that it can be compared directly with the report's gain.
  Save().inventory.ClearCurrency();
  QuestManager::Instance->AcceptQuest(Find<QuestInfo>("rats"));
  RunExpedition(20 * 600, 1);

  const ExpeditionData& report = Report();
  ASSERT_EQ(report.successes + report.fails, 20);
  // Both outcomes have to occur, or one of the two factors below would go untested.
  ASSERT_TRUE(report.successes > 0 && report.fails > 0);
  // A won run defeats 29 rats and a lost one 22. The total kills are twice the rats plus one
  // ratking for each success, so the other ordinary monsters together equal the rats.
  const int rats = 29 * report.successes + 22 * report.fails;
  EXPECT_EQ(Guild().GetAmountOfMonsterDefeated("rat"), rats);
  EXPECT_EQ(QuestManager::Instance->GetProgressOfQuest("rats"), rats);
  EXPECT_EQ(Guild().GetAmountOfMonsterDefeated("ratking"), report.successes);
  EXPECT_EQ(Save().guildDataTotalKills, 2 * rats + report.successes);
  // Lost runs count their two floors as well.
  EXPECT_EQ(report.floors, 20 * 2);
  EXPECT_TRUE(Dungeons().HasDungeonBeenCleared("cellar"));
  EXPECT_GT(Dungeons().GetDungeonLevel("cellar"), 0);
  EXPECT_TRUE(Save().expeditions.empty());

  EXPECT_EQ(Save().inventory.currencyAmount, report.currencyGained);
  EXPECT_GT(report.currencyGained, 580 * report.successes + 435 * report.fails) << "common pieces are sold";
  const int planks = Save().inventory.GetTotalAmountOfMaterial("plank");
  EXPECT_GT(planks, 0);
  // The report lists what was kept, materials and pieces alike; pieces sold on the way show up
  // only as currency.
  EXPECT_EQ(Count(report.itemsGained), planks + Count(Save().inventory.itemInventory));
  for (const char* skill : {"handtohand", "twohanding", "dodge", "sense", "itemlore", "security"}) {
    EXPECT_GT(report.partyData.at(1).skillExpTotals.GetOr(skill), 1000) << skill;
  }
}

TEST_F(Expeditions, TimeIsRoundedToRunsAndNothingComesOfNothing) {
  struct Case {
    int seconds;
    float strength;
    int successes, fails;
  };
  // Runs last 600 seconds and halves go to the even number: 300 is 0.5 and gives none, 301 gives
  // one, and 900 is 1.5 and gives two. The cases without a success come first, because the mastery
  // checked below remains in the record from then on.
  for (const Case& c : {Case{300, 2, 0, 0}, Case{1200, 0, 0, 2}, Case{301, 2, 1, 0}, Case{900, 2, 2, 0}}) {
    SCOPED_TRACE(c.seconds);
    RunExpedition(c.seconds, c.strength);
    EXPECT_EQ(Report().successes, c.successes);
    EXPECT_EQ(Report().fails, c.fails);
    EXPECT_EQ(Report().currencyGained > 0, c.successes > 0);
    // Level and experience are added because a level bought exactly would leave the experience at
    // 0.
    EXPECT_EQ(Dungeons().GetDungeonExp("cellar") + Dungeons().GetDungeonLevel("cellar") > 0, c.successes > 0);
  }
}

TEST_F(Expeditions, ARichDungeonWithoutMonstersPaysPastThirtyTwoBits) {
  RunExpedition(3600, 50, "abyss");
  // The sum is larger than a 32-bit int can hold, so the report's currency needs the wider type.
  EXPECT_GT(Report().currencyGained, std::numeric_limits<int>::max());
  EXPECT_EQ(Report().GetTotalMonstersKilled(), 6);
}

TEST_F(Expeditions, PastWhatASaveHoldsAHomecomingSellsWhatItFindsAndTheGameStillSaves) {
  constexpr int kRoom = 4;
  constexpr int kMost = DocumentLimits::kMostStoredItems;
  SaveManager& saves = *SaveManager::Instance;
  saves.SetSaveFileNumber(1);
  Save().lootFilterOptions.logic = FilterLogicType::RarityAndTierAndItemType;  // catches nothing
  Save().inventory.ClearCurrency();
  // This snapshot, taken with an empty purse, is what the second homecoming starts from.
  const std::string before = saves.GetSaveData();
  // The same party brings home the same finds each time.
  const auto comeHome = [this] {
    // The same seed in force for the whole expedition is what makes the homecomings comparable
    // piece by piece.
    SeededRandom seeded(11);
    const Random::Scope scope(seeded);
    RunExpedition(36000, 2);
  };
  const auto piecesReported = [] {
    return std::ranges::count_if(Report().itemsGained, [](const ItemPtr& item) { return item->AsEquip(); });
  };

  // Into an empty storehouse, everything found is kept.
  comeHome();
  std::vector<ItemPtr> found = Report().itemsGained;
  std::erase_if(found, [](const ItemPtr& item) { return !item->AsEquip(); });
  // There must be clearly more pieces than places, or nothing would be sold for want of room.
  ASSERT_GT(Count(found), kRoom + 2);
  const std::int64_t paid = Report().currencyGained;
  const int planks = Save().inventory.GetTotalAmountOfMaterial("plank");
  std::int64_t pastTheRoom = 0;
  // Pieces are kept in the order found, so those from index 4 on are the ones to be sold.
  for (int place = kRoom; place < Count(found); ++place)
    pastTheRoom += GetValueOfItem(*found[place], InventoryMode::Sell);

  // Into one with room for a few, the first few are kept and the rest paid for, as the filter would.
  saves.LoadData(SaveManager::ParseDocument(before).get());
  // Filled to four below the limit. The piece comes from the first homecoming and outlives the
  // reload because the list shares its ownership.
  Save().inventory.AddItem(found.front(), kMost - kRoom);
  comeHome();
  EXPECT_EQ(Count(Save().inventory.itemInventory), kMost);
  EXPECT_EQ(piecesReported(), kRoom);
  EXPECT_EQ(Report().currencyGained, paid + pastTheRoom);
  // The purse was empty in the snapshot, so it holds exactly what the report states.
  EXPECT_EQ(Save().inventory.currencyAmount, paid + pastTheRoom);
  EXPECT_EQ(Save().inventory.GetTotalAmountOfMaterial("plank"), planks) << "materials take no room";
  ASSERT_TRUE(saves.SaveGame());
  saves.LoadGame();
  // Saving and loading a storehouse filled exactly to the limit must lose nothing.
  EXPECT_EQ(Count(Save().inventory.itemInventory), kMost);

  // A storehouse that homecomings filled past it before they kept to it still opens, and keeps no more.
  Save().inventory.AddItem(found.front(), 10);
  ASSERT_TRUE(saves.SaveGame());
  saves.LoadGame();
  comeHome();
  // The ten beyond the limit survive the reload, and the homecoming adds no piece to them.
  EXPECT_EQ(Count(Save().inventory.itemInventory), kMost + 10);
  EXPECT_EQ(piecesReported(), 0);
  EXPECT_TRUE(saves.SaveGame());
}

TEST_F(Expeditions, RewardsArePaidOnceAndNeverSavedHalfWay) {
  SaveManager::Instance->SetSaveFileNumber(1);
  int resolved = 0;
  Manager().resolutionEnded.Connect(Manager(), [&](bool paid) { resolved += paid; });
  const auto expedition = Send(600);
  MoveClock(600);
  Manager().ConvertExpeditionToDungeonData(expedition);
  Advance();
  // After one frame the resolution is still under way, and a save made now would hold only part of
  // the rewards, so it has to be refused.
  EXPECT_FALSE(SaveManager::Instance->SaveGame());

  // The first call meets a resolution already running and must not start a second; the next finds
  // the expedition already paid.
  WelcomeHome(expedition);
  WelcomeHome(expedition);
  EXPECT_EQ(resolved, 1);
  EXPECT_TRUE(SaveManager::Instance->SaveGame());
}

TEST_F(Expeditions, AResolutionPaysNothingIntoAnotherGame) {
  const auto expedition = Send(6000);
  MoveClock(6000);
  Manager().ConvertExpeditionToDungeonData(expedition);
  Advance();
  // Emptying the list in the middle of a resolution imitates another game taking the place of this
  // one. The resolution must then end by itself and leave the purse as it was.
  Save().expeditions.clear();
  const auto currency = Save().inventory.currencyAmount;
  Advance(1);
  EXPECT_FALSE(Manager().IsResolvingExpedition());
  EXPECT_EQ(Save().inventory.currencyAmount, currency);
}

}  // namespace
}  // namespace qm
