/*
 * Drives the dungeon manager through a small guild and checks mastery, upgrades, saved records and
 * the dungeon log. Mastery experience turns into levels, levels into upgrade points, and points
 * into effects that count only in the dungeon where they were bought. The log tests clear the log,
 * request a line and compare the finished rich text. Status lines need time to pass between the
 * request and the reading, while loot lines can be read at once.
 */
#include "dungeons/run/dungeon_manager.h"

#include <algorithm>

#include "combat/status/status_effect_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/mastery/dungeon_save_data.h"
#include "engine/render/text/rich_text.h"
#include "frame/tinted_text.h"
#include "guild/guild_fixture.h"

namespace qm {
namespace {

using DungeonRecords = GuildFixture;

// A gain is paid for at the price of the level it starts from. From level 0 with 40 in hand, 500
// more makes 540, which buys ten levels at 50 each and leaves 40. At level 100 one level costs
// 5050, while at 101 even 10,199 buys none.
TEST_F(DungeonRecords, MasteryGainsBuyLevelsAtThePriceOfTheFirst) {
  struct Case {
    int level, exp, amount;
    float worldRate;
    int gained, levelAfter, expAfter;
  };
  // An amount of 0 stands for the normal gain of 10, and a world rate of 0 still yields 1. The
  // largest case is held to 9,999,999: the step from 199 to 200 costs 20,000, which leaves
  // 9,979,999. At level 200 nothing more is gained.
  for (const Case& c : {Case{0, 0, 0, 1, 10, 0, 10}, Case{0, 40, 500, 1, 500, 10, 40}, Case{0, 0, 0, 0, 1, 0, 1},
                        Case{100, 0, 5050, 1, 5050, 101, 0}, Case{101, 0, 10'199, 1, 10'199, 101, 10'199},
                        Case{199, 0, 2'000'000'000, 5, 9'999'999, 200, 9'979'999}, Case{200, 0, 0, 1, 0, 200, 0}}) {
    SCOPED_TRACE(testing::Message() << c.amount << " at level " << c.level);
    DungeonSaveData& record = Dungeons().GetDungeonSaveData("cellar");
    record.dungeonLevel = c.level;
    record.dungeonExp = c.exp;
    Save().worldExperienceRate = c.worldRate;
    EXPECT_EQ(Dungeons().GainDungeonExp("cellar", ExpGainAmountType::Normal, c.amount), c.gained);
    EXPECT_EQ(record.dungeonLevel, c.levelAfter);
    EXPECT_EQ(record.dungeonExp, c.expAfter);
    // No case below level 100 follows one at or above it, so the expectation holds even if an
    // earlier case has already earned the achievement.
    EXPECT_EQ(Achieved("SecondHome"), c.level >= 100);
  }
}

TEST_F(DungeonRecords, MasteryAndUpgradesBelongToOneDungeon) {
  SetBonus("dungeonexp", 3);
  Dungeons().SetCurrentDungeon(Dungeons().GetDungeon("cellar"));
  Dungeons().GetMasteryExp(ExpGainAmountType::High);
  EXPECT_EQ(ExpeditionManager::Instance->dungeonExpeditionData.dungeonMasteryGained, 60);
  // The 60 gained covers the first level's price of 50, and that level brings one point to spend.
  EXPECT_EQ(Dungeons().GetUpgradePointsOfDungeon("cellar"), 1);
  Dungeons().UpgradeDungeonEffect("encounterrate", 1);
  EXPECT_EQ(Dungeons().GetUpgradePointsOfDungeon("cellar"), 0);
  EXPECT_EQ(Dungeons().GetDungeonUpgradeEffectStat("encounterrate"), 0.25f);

  const DungeonInfo& abyss = *Dungeons().GetDungeon("abyss");
  EXPECT_FALSE(abyss.FinishedRequiredDungeon());
  // The cellar counts towards the abyss's requirement only once it has been cleared, so the same
  // question is asked before and after.
  Dungeons().ClearCurrentDungeon();
  EXPECT_TRUE(abyss.FinishedRequiredDungeon());
  Dungeons().SetCurrentDungeon(&abyss);
  // The upgrade bought for the cellar reads 0 as soon as the abyss is the current dungeon.
  EXPECT_EQ(Dungeons().GetDungeonUpgradeEffectStat("encounterrate"), 0);
}

// Loading clamps what it reads: the level to 200, negative experience and negative points to 0. An
// attribute that is absent, such as the speed, is written back as 0. Element names are matched
// without regard to case and written in lower case.
TEST_F(DungeonRecords, ARecordLoadsWithItsDefaultsAndWithinItsLimits) {
  DungeonSaveData record;
  record.LoadFromXml(Parse(R"(<DungeonData dungeonlevel="2000000000" dungeonexp="-30" hasbeencleared="True">
      <upgradepointsspent><entry key="droprate" value="3"/><entry key="exprate" value="-9"/></upgradepointsspent>
      </DungeonData>)"));
  // An element of another name must leave the record alone; had it been read, the level below
  // would be 1 instead of 200.
  record.LoadFromXml(Parse(R"(<other dungeonlevel="1"/>)"));
  EXPECT_EQ(Written(record), R"(<dungeondata dungeonlevel="200" dungeonexp="0" dungeonspeed="0" hasbeencleared="True">)"
                             R"(<upgradepointsspent><entry key="droprate" value="3"/><entry key="exprate" value="0"/>)"
                             R"(</upgradepointsspent></dungeondata>)");
}

TEST_F(DungeonRecords, TheLogKeepsItsNewestLinesAndFiltersOnlyHideThem) {
  // Five lines go in, so "a" and "b" fall out. Hiding the system lines leaves "e", and showing
  // them again brings back "c" and "d", because a filter removes nothing from the log.
  Dungeons().dungeonLogLineLimit = 3;
  for (const char* line : {"a", "b", "c", "d"}) Dungeons().AddToDungeonLogString(line, DungeonLogEntryType::System);
  Dungeons().AddToDungeonLogString("e", DungeonLogEntryType::Items);
  Dungeons().ToggleDungeonLogFilter(DungeonLogEntryType::System);
  EXPECT_EQ(Dungeons().GetDungeonLogString(), "e");
  Dungeons().ToggleDungeonLogFilter(DungeonLogEntryType::System);
  EXPECT_EQ(Dungeons().GetDungeonLogString(), "cde");

  Dungeons().ClearDungeonLog();
  Dungeons().DrawGainItemsToDungeonLog(0, 0);
  // A fight that gains neither items nor currency writes no line at all.
  EXPECT_EQ(Dungeons().GetDungeonLogString(), "");
  SetText("DungeonLogPartyGainedCurrency", "{c} coins");
  Dungeons().DrawGainItemsToDungeonLog(0, 12);
  EXPECT_TRUE(
      Dungeons().GetDungeonLogString().ends_with("<color=log-yellow>$ <color=plain>12</color> coins</color>\n"));
}

TEST_F(DungeonRecords, TheLootLineHasAFormForASingleItem) {
  const struct {
    int items, currency;
    std::string_view key;
  } cases[] = {{7, 263, "DungeonLogPartyGainedItemsAndCurrency"},
               {1, 263, "DungeonLogPartyGainedOneItemAndCurrency"},
               {7, 0, "DungeonLogPartyGainedItems"},
               {1, 0, "DungeonLogPartyGainedOneItem"},
               {0, 263, "DungeonLogPartyGainedCurrency"}};
  // Each text is replaced by its own key and both placeholders, so the finished line shows which
  // text was chosen and which numbers went into it.
  for (const auto& [items, currency, key] : cases) SetText(key, Concat(key, " {i} {c}"));
  for (const auto& [items, currency, key] : cases) {
    Dungeons().ClearDungeonLog();
    Dungeons().DrawGainItemsToDungeonLog(items, currency);
    EXPECT_TRUE(Dungeons().GetDungeonLogString().ends_with(
        fmt::format("$ {} <color=plain>{}</color> <color=plain>{}</color></color>\n", key, items, currency)))
        << Dungeons().GetDungeonLogString();
  }
}

TEST_F(DungeonRecords, AStatusLineFollowsAMomentLater) {
  Advance(1);
  SetText("DungeonLogSeconds", "{x} seconds");
  Dungeons().ClearDungeonLog();
  Dungeons().DrawGainStatusEffectToDungeonLog(Hero(), Find<StatusEffectInfo>("abyssalaegis"), 0.25f, 3);
  // The line is held back at first, and 0.2 seconds are enough for it to appear.
  EXPECT_EQ(Dungeons().GetDungeonLogString(), "");
  Advance(0.2f);
  EXPECT_NE(Dungeons().GetDungeonLogString().find("(+25.0%) (3.0 seconds)"), std::string::npos);
}

// An effect or a duration of 0 drops its bracket together with the blank before it, so no double
// or trailing blank remains. English uses the twelve-hour clock, the other languages here the
// twenty-four-hour one. Portuguese swaps point and comma, so 1234.5 reads 1.234,5.
TEST_F(DungeonRecords, AStatusLineIsWrittenAsTheLanguageWritesNumbersAndTimesWithOneBlankBetweenItsParts) {
  const struct {
    std::string_view language, seconds;
    float effect, duration;
    std::string_view clock, tail;
  } cases[] = {
      {Language::kEnglish, "{x} seconds", 0.116f, 9.3f, "1:07:08 PM", " (+11.6%) (9.3 seconds)"},
      {Language::kEnglish, "{x} seconds", 0, 9.3f, "1:07:08 PM", " (9.3 seconds)"},
      {Language::kEnglish, "{x} seconds", 0.25f, 0, "1:07:08 PM", " (+25.0%)"},
      {Language::kEnglish, "{x} seconds", 0, 0, "1:07:08 PM", ""},
      {Language::kPortuguese, "{x} segundos", 0.116f, 3.7f, "13:07:08", " (+11,6%) (3,7 segundos)"},
      {Language::kPortuguese, "{x} segundos", 0, 1234.5f, "13:07:08", " (1.234,5 segundos)"},
      {Language::kJapanese, "{x}秒", 0, 9.3f, "13:07:08", " (9.3秒)"},
      {Language::kChineseSimplified, "{x}秒", 0.116f, 9.3f, "13:07:08", " (+11.6%) (9.3秒)"},
      {Language::kChineseTraditional, "{x}秒", 0, 9.3f, "13:07:08", " (9.3秒)"},
  };
  const StatusEffectInfo& sundered = Find<StatusEffectInfo>("abyssalaegis");
  for (const auto& one : cases) {
    SCOPED_TRACE(testing::Message() << one.language << " " << one.effect << " " << one.duration);
    Localization::Current().SetLanguage(one.language);
    SetText("DungeonLogSeconds", one.seconds);
    Dungeons().ClearDungeonLog();
    // The time is set anew for each case. The 0.2 seconds that follow stay within the same second,
    // so the stamp is 13:07:08 whichever moment it is taken from.
    platform.now = DateTime::FromLocal({2030, 6, 1, 13, 7, 8});
    Dungeons().DrawGainStatusEffectToDungeonLog(Hero(), sundered, one.effect, one.duration);
    Advance(0.2f);
    EXPECT_EQ(Dungeons().GetDungeonLogString(),
              Concat(Tinted(TextColorId::kMuted, Concat("[", one.clock, "]")), " ",
                     Tinted(TextColorId::kLogPurple, Concat("% ", EscapeRichText(Hero().GetNameAndPartyPosition()),
                                                            " + ", sundered.GetName(), one.tail)),
                     "\n"));
  }
}

}  // namespace
}  // namespace qm
