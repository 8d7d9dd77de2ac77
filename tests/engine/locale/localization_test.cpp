/*
 * Checks how texts are found and put together: by language with English and then the key to fall
 * back on, with placeholders filled, and with gaps that suit the script. The lookup tests write
 * small language folders into a temporary place, and the free functions then use the Localization
 * that is alive. CapturedLog collects warnings from its creation on, so its place in a test
 * matters.
 */
#include "engine/locale/localization.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

TEST(Localization, FallsBackToEnglishThenToTheKeyWarningOnceForEach) {
  const TemporaryFolder texts;
  texts.Write("english/a.toml", "Yes = 'Yes'\nNo = 'No'");
  texts.Write("japanese/a.toml", "Yes = 'はい'");
  Localization localization(texts.path);
  localization.SetLanguage(Language::kJapanese);

  const CapturedLog log;
  EXPECT_EQ(Localize("Yes"), "はい");
  // Two lookups of the same missing text make one warning, and Maybe adds the second of the two
  // counted below.
  EXPECT_EQ(Localize("No") + Localize("No"), "NoNo");
  EXPECT_EQ(Localize("Maybe"), "Maybe");
  EXPECT_EQ(log.problems.size(), 2u);
  // A language that is refused leaves the current one in place.
  EXPECT_THROW(localization.SetLanguage("Elvish"), Error);
  EXPECT_EQ(localization.CurrentLanguage(), Language::kJapanese);
}

TEST(Localization, RefusesAKeyThatStandsInTwoFiles) {
  const TemporaryFolder texts;
  texts.Write("english/a.toml", "Yes = 'Yes'");
  texts.Write("english/b.toml", "Yes = 'Aye'");
  EXPECT_THROW(Localization(texts.path).Text("Yes"), Error);
}

TEST(Localization, TextsReadAheadOnAnotherThreadAreTheOnesTheGameFinds) {
  const TemporaryFolder texts;
  texts.Write("english/a.toml", "Yes = 'Yes'");
  // TOML does not allow a key to be set twice, which makes this file a broken one.
  texts.Write("japanese/a.toml", "Yes = 'はい'\nYes = 'はい'");
  std::thread ahead([&] {
    Localization::ReadAhead(texts.path, Language::kEnglish);
    Localization::ReadAhead(texts.path, Language::kJapanese);
  });
  Localization localization(texts.path);
  // May run while the other thread still reads the same texts, and must get them whole either way.
  EXPECT_EQ(localization.Text("Yes"), "Yes");
  ahead.join();
  // Equal addresses show that two Localizations of one folder share the table and do not read it
  // twice.
  EXPECT_EQ(&localization.TableOf(Language::kEnglish), &Localization(texts.path).TableOf(Language::kEnglish));
  // The broken file was left alone ahead, and stops the game where it is read.
  localization.SetLanguage(Language::kJapanese);
  EXPECT_THROW(localization.Text("Yes"), Error);
}

// The text is gone through once. The {x2} that came in as the value of x1 stays as it is, while
// the {x2} of the text becomes Rat. An unknown name and an unclosed brace are kept too.
TEST(Localization, NeverFillsAPlaceholderThatCameInWithAValue) {
  EXPECT_EQ(FillPlaceholders("{x1} hits {x2} {x3} {{x1}} {", {{"x1", "{x2}"}, {"x2", "Rat"}}),
            "{x2} hits Rat {x3} {{x2}} {");
}

TEST(Localization, ANameInASentenceTakesItsArticleWhereTheLanguageGivesOne) {
  const TemporaryFolder texts;
  texts.Write("english/a.toml", "Hall = 'Guildhouse'\nHallInSentence = 'the Guildhouse'\nInn = 'Tavern'");
  texts.Write("portuguese-brazilian/a.toml", "Hall = 'Sede'\nHallInSentence = 'a Sede'\nInn = 'Taverna'");
  Localization localization(texts.path);
  localization.SetLanguage(Language::kPortuguese);

  const CapturedLog log;
  EXPECT_EQ(LocalizeInSentence("Hall"), "a Sede");
  // There is no form for sentences here, so the plain name is used, without a warning.
  EXPECT_EQ(LocalizeInSentence("Inn"), "Taverna");
  EXPECT_TRUE(log.problems.empty());
  localization.SetLanguage(Language::kEnglish);
  EXPECT_EQ(LocalizeInSentence("Hall"), "the Guildhouse");
}

// A full-width colon brings its own gap, so no blank follows it, even with a closing tag in
// between. After the opening tag of the last row a blank is still put in.
TEST(Localization, LabelsKeepOneGapBeforeTheirValue) {
  const struct {
    std::string_view label, value, joined;
  } cases[] = {
      {"Tier:", "3", "Tier: 3"},
      {"ティア：", "3", "ティア：3"},
      {"<color=#ffd777>階：</color>", "3", "<color=#ffd777>階：</color>3"},
      {"<color=#ffd777>Tier:</color>", "3", "<color=#ffd777>Tier:</color> 3"},
      {"撃破数", "4/10", "撃破数 4/10"},
      {"：<b>", "1", "：<b> 1"},
  };
  for (const auto& each : cases) EXPECT_EQ(Labelled(each.label, each.value), each.joined) << each.label;
}

// What decides is the script on both sides of the join, seen through any tags. An empty first part
// still gets its blank.
TEST(Localization, PhrasesAreJoinedByABlankOnlyWhereTheLanguageWritesOne) {
  const struct {
    std::string_view first, second, joined;
  } cases[] = {
      {"Press to", "Inspect", "Press to Inspect"},
      {"札を押すと受注します。", "条件を", "札を押すと受注します。条件を"},
      {"押すと", "調べる", "押すと調べる"},
      {"点击时", "查看", "点击时查看"},
      {"<color=yellow>按下時</color>", "查看", "<color=yellow>按下時</color>查看"},
      {"Lv", "3", "Lv 3"},
      {"", "3", " 3"},
  };
  for (const auto& each : cases) EXPECT_EQ(Joined(each.first, each.second), each.joined) << each.first;
}

}  // namespace
}  // namespace qm
