/*
 * Pins down how numbers, dates and strings are turned into text and back. Tables of cases run
 * through the number formats, first by pattern and then by language, where the current
 * Localization picks the culture unless a call names one. The date tests swap the time zone of a
 * simulated platform to tell local text from the instant behind it. The rest covers splitting,
 * joining and cutting strings, malformed UTF-8 included.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/date_time.h"
#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/platform/simulated/simulated_platform.h"

namespace qm {
namespace {

// Rounding goes by the shortest decimal digits of the float, not by its exact value. 2.675f is
// stored as about 2.67499995, which would round to 2.67, but it reads as 2.675 and so gives 2.68.
// A value that rounds to zero loses its minus sign, as -0.4f shows.
TEST(NumberFormat, RoundsHalvesAwayFromZeroOnTheDigitsAPersonReads) {
  const struct {
    float value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {2.5f, "0", "3"},         {-2.5f, "0", "-3"},          {-0.4f, "0", "0"},          {0.145f * 100, "0", "15"},
      {2.675f, "0.00", "2.68"}, {0.05f, "0.#", "0.1"},       {0.004f, "0.#", "0"},       {0.0004f, "0.00", "0.00"},
      {9.96f, "0.#", "10"},     {9.96f, "0.0", "10.0"},      {1.25f, "0.###", "1.25"},   {7, "00", "07"},
      {999.5f, "N0", "1,000"},  {1234.56f, "N1", "1,234.6"}, {1234.56f, "F1", "1234.6"}, {16777216, "N0", "16,777,216"},
  };
  for (const auto& one : cases) EXPECT_EQ(FormatNumber(one.value, one.pattern), one.text) << one.value;
  // The lowest int64 has no positive counterpart in its type, so a formatter that simply negated
  // it would overflow.
  EXPECT_EQ(FormatNumber(std::numeric_limits<int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
  EXPECT_EQ(FormatNumber(0, "0.0"), "0.0");
  EXPECT_THROW(FormatNumber(1, "x"), Error);
}

TEST(NumberFormat, EachLanguageWritesNumbersAndClocksAsItsReadersDo) {
  const struct {
    std::string_view language;
    std::vector<std::string> shown;
  } cases[] = {
      // 3.74 as "0.0", 11.6 as "N1", 1234567 as "N0", 0.1 shortest, 1.5E20 shortest, 12:07:08, 0:05:09, a date.
      {Language::kEnglish,
       {"3.7", "11.6", "1,234,567", "0.1", "1.5E+20", "12:07:08 PM", "12:05:09 AM", "3/1/2028 12:05:09 AM"}},
      {Language::kJapanese,
       {"3.7", "11.6", "1,234,567", "0.1", "1.5E+20", "12:07:08", "00:05:09", "2028/03/01 00:05:09"}},
      {Language::kChineseSimplified,
       {"3.7", "11.6", "1,234,567", "0.1", "1.5E+20", "12:07:08", "00:05:09", "2028/03/01 00:05:09"}},
      {Language::kChineseTraditional,
       {"3.7", "11.6", "1,234,567", "0.1", "1.5E+20", "12:07:08", "00:05:09", "2028/03/01 00:05:09"}},
      {Language::kPortuguese,
       {"3,7", "11,6", "1.234.567", "0,1", "1,5E+20", "12:07:08", "00:05:09", "01/03/2028 00:05:09"}},
  };
  SimulatedPlatform platform;
  // While this object lives, its language decides the culture of the calls below that name none.
  Localization texts("");
  const DateTime noon = DateTime::FromUtc({2028, 3, 1, 12, 7, 8});
  const DateTime midnight = DateTime::FromUtc({2028, 3, 1, 0, 5, 9});
  for (const auto& [language, shown] : cases) {
    texts.SetLanguage(language);
    const std::vector<std::string> written = {
        FormatNumber(3.74f, "0.0"), FormatNumber(11.6f, "N1"), FormatNumber(1234567, "N0"), FormatNumber(0.1f),
        FormatNumber(1.5e20f),      noon.ToLongTimeText(),     midnight.ToLongTimeText(),   midnight.ToGeneralText()};
    EXPECT_EQ(written, shown) << language;
    EXPECT_EQ(noon.ToShortTimeText(), language == Language::kEnglish ? "12:07 PM" : "12:07") << language;

    // What is saved or copied keeps the point and the clock of US English, whatever the player reads.
    EXPECT_EQ(FormatNumber(1234.5, "N1", Culture::EnglishUS()), "1,234.5") << language;
    EXPECT_EQ(FormatNumber(0.1f, Culture::EnglishUS()), "0.1") << language;
    EXPECT_EQ(midnight.ToGeneralText(Culture::EnglishUS()), "3/1/2028 12:05:09 AM") << language;
  }
}

// Needs that no Localization is left alive by another test; the first check tells such a leftover
// from a wrong default.
TEST(NumberFormat, IsUSEnglishWhileNoTextsAreLoaded) {
  EXPECT_FALSE(Localization::Exists());
  EXPECT_EQ(FormatNumber(1234.5, "N1"), "1,234.5");
}

TEST(DateTime, IsWrittenInLocalTimeAndReadBackAsTheSameInstantInAnotherZone) {
  SimulatedPlatform platform;
  // The zone is given in seconds from UTC: -12600 is three and a half hours behind, so 03:35:09
  // UTC is written as 00:05:09.
  platform.timeZone = [](DateTime) { return -(3 * 3600 + 1800); };
  const DateTime instant = DateTime::FromUtc({2028, 3, 1, 3, 35, 9}).AddSeconds(0.25);
  EXPECT_EQ(instant.ToGeneralText(), "3/1/2028 12:05:09 AM");
  // Ten minutes earlier falls on the day before, which is 29 February as 2028 is a leap year.
  EXPECT_EQ(instant.AddSeconds(-600).ToGeneralText({",", ".", Culture::DateOrder::DayMonthYear, '.', true}),
            "29.02.2028 23:55:09");
  // The general text holds whole seconds, so the quarter second is lost here. The ISO text below
  // keeps it.
  EXPECT_EQ(DateTime::Parse("3/1/2028 12:05:09 AM"), instant.AddSeconds(-0.25));

  const std::string iso = instant.ToIsoText();
  EXPECT_EQ(iso, "2028-03-01T00:05:09.25-03:30");
  // The zone changes between writing and reading. The offset in the text must decide the instant,
  // not the zone of the reader.
  platform.timeZone = [](DateTime) { return 9 * 3600; };
  EXPECT_EQ(DateTime::ParseIso(iso), instant);
  EXPECT_EQ(DateTime::ParseIso(DateTime().ToIsoText()), DateTime());
}

// At 01:00 UTC the local clock jumps from 2:00 to 3:00. So 1:50 is 00:50 UTC and 3:10 is 01:10
// UTC, 1200 seconds apart, although the clock faces differ by 80 minutes. Parse has to look up the
// offset for the time it reads.
TEST(DateTime, LocalTimesEitherSideOfAClockChangeAreTheirTrueDistanceApart) {
  SimulatedPlatform platform;
  platform.timeZone = [](DateTime at) { return at < DateTime::FromUtc({2030, 3, 31, 1, 0, 0}) ? 3600 : 7200; };
  EXPECT_EQ(DateTime::Parse("3/31/2030 3:10:00 AM")->SecondsSince(*DateTime::Parse("3/31/2030 1:50:00 AM")), 1200);
}

// Wrong input gives an empty result and does not throw, be it 30 February, month 13, hour 24, year
// 0, an offset of 99 hours or trailing text.
TEST(DateTime, RefusesWhatIsNotOnTheCalendar) {
  for (const char* text : {"", "soon", "2/30/2030 1:00:00 PM", "1/1/2030 13:00:00 PM", "2030-13-01T00:00:00",
                           "2030-01-01T24:00:00", "0000-01-01T00:00:00", "2030-01-01T00:00:00+99:00", "1/1/2030 x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  // A sum far beyond the calendar stops at its last year instead of overflowing.
  EXPECT_EQ(DateTime().AddSeconds(1e300).Local().year, 9999);
}

// The separators are a set of single characters, so " ," cuts at a blank as well as at a comma.
// With ";" alone, blanks are trimmed at the ends of a piece but kept inside it. The last row holds
// bytes above 0x7F, which are negative where char is signed and must come through unchanged.
TEST(Strings, SplitGivesTheTrimmedPiecesBetweenAnyOfTheSeparatorsAndNoEmptyOnes) {
  const struct {
    std::string_view text;
    std::string_view separators;
    std::vector<std::string_view> pieces;
  } cases[] = {
      {"", ";", {}},
      {";;", ";", {}},
      {"a", ";", {"a"}},
      {" Open ; Close(x) ;", ";", {"Open", "Close(x)"}},
      {"1, 2 3,,4", " ,", {"1", "2", "3", "4"}},
      {"a\tb\r\nc  ", " \t\r\n", {"a", "b", "c"}},
      {"\xe9;\xff", ";", {"\xe9", "\xff"}},
  };
  for (const auto& one : cases) EXPECT_EQ(Split(one.text, one.separators), one.pieces) << one.text;
}

TEST(Strings, JoinNonEmptyLeavesNoDoubleBlankWherePartsAreMissing) {
  EXPECT_EQ(JoinNonEmpty({"%", "Ann (1)", "+", "Sundered", "", "(9.3 seconds)"}), "% Ann (1) + Sundered (9.3 seconds)");
  EXPECT_EQ(JoinNonEmpty({"", "a", "", "b", ""}), "a b");
  EXPECT_EQ(JoinNonEmpty({"", ""}), "");
  EXPECT_EQ(JoinNonEmpty({"1", "2"}, "/"), "1/2");
}

// The four characters take 1, 2, 3 and 4 bytes, so a cut by bytes would show at once.
TEST(Utf8, CountsAndCutsByCharactersAndSurvivesMalformedBytes) {
  const std::string text = "aé猫🐢";
  EXPECT_EQ(Utf8::Decode(text), U"aé猫🐢");
  EXPECT_TRUE(Utf8::IsValid(text));
  EXPECT_EQ(Utf8::Prefix(text, 2), "aé");
  EXPECT_EQ(Utf8::WithoutLast(text), "aé猫");
  // In order: an overlong form of zero, a surrogate, a sequence cut short and a lone continuation
  // byte.
  for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xE7\x8C", "\x80"}) EXPECT_FALSE(Utf8::IsValid(bad));
  // The broken sequence becomes one replacement character and must not swallow the z after it.
  EXPECT_EQ(Utf8::Decode("\xE7z"), U"\uFFFDz");
}

}  // namespace
}  // namespace qm
