#include <gmock/gmock.h>

#include "engine/core/utf8.h"
#include "engine/render/art.h"
#include "engine/render/text/text_layout.h"

namespace qm {
namespace {

using testing::ElementsAre;

TextLayout Shaped(std::string_view text, TextStyle style = {.size = 20}) {
  TextLayout layout;
  layout.Shape(ParseRichText(text), style, Art::Get().fonts);
  return layout;
}

float WidthOf(std::string_view text) { return Shaped(text).Measure({}).x; }

std::vector<std::string> LinesOf(std::string_view text, const TextBox& box, TextStyle style = {.size = 20}) {
  TextLayout layout = Shaped(text, style);
  layout.Fit(box);
  std::vector<std::string> lines;
  for (const TextLayout::Line& line : layout.Lines()) {
    std::string& shown = lines.emplace_back();
    for (int i = line.begin; i < line.end; ++i) Utf8::Append(shown, layout.Letters()[i].style.code);
    if (line.isCut) shown += "…";
  }
  return lines;
}

TEST(RichText, HidesTagsAndShowsEverythingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=red>a</color><size=30>b</size><alpha=#00>c<i>d</i><b>e</b>", "abcde"},
      {"</color></size></i>a<color=#112233>b", "ab"},
      {"1 < 2 > 0 <", "1 < 2 > 0 <"},
      {"<<i>>", "<>"},
      {"<color=#12><size=big><size=nan><alpha=#100><what>", "<color=#12><size=big><size=nan><alpha=#100><what>"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(StripRichText(text), shown);
  EXPECT_EQ(CountVisibleCharacters("<i>冒険</i>é"), 3);
}

TEST(RichText, EachClosingTagUndoesItsOwnKind) {
  const Color green{0, 1, 0};
  const auto text = ParseRichText("<color=Green><size=30>a<color=#ff000080>b</size></color>c<alpha=#00></color>d",
                                  [&](std::string_view name) { return name == "green" ? green : Color(); });
  ASSERT_EQ(text.size(), 4u);
  EXPECT_EQ(text[0].color, green);
  EXPECT_EQ(text[1].color, Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(text[1].size, 30);
  EXPECT_EQ(text[2].color, green);
  EXPECT_EQ(text[2].size, 0);
  EXPECT_EQ(text[3].color, std::nullopt);
  EXPECT_EQ(text[3].alpha, 0);
}

TEST(RichText, ShowsAPlayersTextAsTyped) {
  for (const char* name : {"<color=red>Bob", "<lt>", "a<", "</color>"}) {
    EXPECT_EQ(StripRichText("<color=green>" + EscapeRichText(name) + "</color>"), name);
  }
}

TEST(TextLayout, WrapsAtWordsAndKeepsPunctuationOffTheStartOfALine) {
  EXPECT_THAT(LinesOf("one two three\n\nfour", {.width = WidthOf("one two")}),
              ElementsAre("one two", "three", "", "four"));
  EXPECT_THAT(LinesOf("宝がある。次へ", {.width = 80}), ElementsAre("宝があ", "る。次へ"));
  EXPECT_THAT(LinesOf("mmmmm", {.width = WidthOf("mmm")}), ElementsAre("mmm", "mm"));
  EXPECT_THAT(LinesOf("ab", {.width = 0}), testing::SizeIs(2));
}

/// Han and kana are a full square each, so a box this wide holds that many of them.
constexpr float Squares(int count) { return 20.f * count; }

TEST(TextLayout, KeepsEachLanguagesMarksOffTheEdgesOfALine) {
  const TextStyle japanese{.size = 20, .language = "ja", .hanPunctuation = true};
  const TextStyle chinese{.size = 20, .hanForm = HanForm::Simplified, .language = "zh-Hans", .hanPunctuation = true};
  const struct {
    const char* text;
    TextStyle style;
    std::vector<std::string> lines;
  } cases[] = {
      {"あいうえっかきくけこ。", japanese, {"あいう", "えっかき", "くけこ。"}},
      {"あいうえーかきくけ。", japanese, {"あいう", "えーかき", "くけ。"}},
      {"あいうえ々かきくけ。", japanese, {"あいう", "え々かき", "くけ。"}},
      {"あいう「えお」かきく。", japanese, {"あいう", "「えお」", "かきく。"}},
      // Small kana may start a line in Chinese, closing marks may not.
      {"あいうえっかきくけこ。", chinese, {"あいうえ", "っかきく", "けこ。"}},
      {"这是仓库」里面有剑。", chinese, {"这是仓", "库」里面", "有剑。"}},
  };
  for (const auto& [text, style, lines] : cases) {
    EXPECT_EQ(LinesOf(text, {.width = Squares(4)}, style), lines) << text << " in " << style.language;
  }
}

TEST(TextLayout, BreaksNoWordThatItCanKeepWhole) {
  const TextStyle japanese{.size = 20, .language = "ja", .hanPunctuation = true};
  // The last line would hold one character; a katakana word moves down whole.
  EXPECT_THAT(LinesOf("あいう人々かきく。", {.width = Squares(4)}, japanese),
              ElementsAre("あいう", "人々か", "きく。"));
  EXPECT_THAT(LinesOf("あいうえおパーティです。", {.width = Squares(7)}, japanese),
              ElementsAre("あいうえお", "パーティです。"));
  // A counter stays whole, and a line does not end with the word before one.
  EXPECT_THAT(LinesOf("Grupo Nenhum / 10", {.width = WidthOf("Grupo Nenhum / 1")}),
              ElementsAre("Grupo", "Nenhum / 10"));
  EXPECT_THAT(LinesOf("道具包 1 / 10", {.width = WidthOf("1 / 10") + Squares(1)}, japanese),
              ElementsAre("道具包", "1 / 10"));
}

TEST(TextLayout, AShortTextShrinksBeforeItWraps) {
  const TextStyle japanese{.size = 20, .language = "ja", .hanPunctuation = true};
  TextLayout layout = Shaped("所要時間", japanese);
  layout.Fit({.width = Squares(3), .smallestSize = 12});
  EXPECT_EQ(layout.Lines().size(), 1u);
  EXPECT_FLOAT_EQ(layout.Shrink(), 0.75f);
  // Its spaces too, in a language that parts its words without them.
  for (const std::string_view language : {"ja", "pt-BR"}) {
    layout = Shaped("パーティ なし / 10", {.size = 20, .language = language, .hanPunctuation = true});
    layout.Fit({.width = layout.Measure({}).x * 0.8f, .smallestSize = 12});
    EXPECT_EQ(layout.Lines().size(), language == "ja" ? 1u : 2u) << language;
  }
  // Too long to fit even when small, it wraps where it leaves no character alone.
  EXPECT_THAT(LinesOf("所要時間", {.width = Squares(3), .smallestSize = 18}, japanese), ElementsAre("所要", "時間"));
  // The content may mark where a long katakana name may break.
  const TextBox narrow{.width = Squares(5), .smallestSize = 16};
  EXPECT_THAT(LinesOf("トンネルミミズ", narrow, japanese), ElementsAre("トンネルミ", "ミズ"));
  EXPECT_THAT(LinesOf("トンネル\u200Bミミズ", narrow, japanese), ElementsAre("トンネル", "ミミズ"));
  // A mark in a longer line is no better a break than any other.
  EXPECT_THAT(LinesOf("ジャム\u200Bスライムを倒す 0/50", {.width = Squares(8), .smallestSize = 20}, japanese),
              ElementsAre("ジャム\u200Bスライムを", "倒す 0/50"));
  // A sentence wraps at full size.
  EXPECT_THAT(LinesOf("倉庫がいっぱいです。", {.width = Squares(6), .smallestSize = 12}, japanese),
              ElementsAre("倉庫がいっぱ", "いです。"));
}

TEST(TextLayout, APhraseBreaksAfterItsCommaOrAtItsMarkedPlaceWhereThatTakesNoMoreLines) {
  const std::string_view name = "Velho Coveiro, Deus da Morte";
  const TextStyle portuguese{.size = 20, .language = "pt-BR"};
  EXPECT_THAT(LinesOf(name, {.width = WidthOf("Velho Coveiro, Deus da")}, portuguese),
              ElementsAre("Velho Coveiro,", "Deus da Morte"));
  // Where the comma would cost a line, and in a sentence, the lines are filled.
  EXPECT_THAT(LinesOf("Oi, Deus da Morte Eterna", {.width = WidthOf("Oi, Deus da Morte")}, portuguese),
              ElementsAre("Oi, Deus da Morte", "Eterna"));
  EXPECT_THAT(LinesOf("Velho Coveiro, Deus da Morte.", {.width = WidthOf("Velho Coveiro, Deus da")}, portuguese),
              ElementsAre("Velho Coveiro, Deus da", "Morte."));
  // A short Japanese text that cannot shrink enough breaks at its marks, and at its full size, since shrinking would
  // spare it no break.
  const TextStyle japanese{.size = 20, .language = "ja", .hanPunctuation = true};
  TextLayout layout = Shaped("対象になる\u200B赤の\u200B組み合わせ", japanese);
  layout.Fit({.width = Squares(9), .smallestSize = 16});
  EXPECT_EQ(layout.Lines().size(), 2u);
  EXPECT_EQ(layout.Lines()[1].begin, 9);
  EXPECT_FLOAT_EQ(layout.Shrink(), 1);
  EXPECT_THAT(LinesOf("対象になる赤の組み合わせ", {.width = Squares(9), .smallestSize = 16}, japanese),
              ElementsAre("対象になる赤の組み合", "わせ"));
}

TEST(TextLayout, WrapsATextThatHoldsTheNonCharacterU_FFFF) {
  // Read from a damaged save or pasted into a name, it once stopped the game.
  EXPECT_THAT(LinesOf("ab\uFFFF\ncd", {}), ElementsAre("ab\uFFFF", "cd"));
}

TEST(TextLayout, ShrinksBeforeItCuts) {
  TextLayout layout = Shaped("Expedition");
  layout.Fit({.width = WidthOf("Expedition") * 0.75f, .smallestSize = 12});
  EXPECT_EQ(layout.Lines().size(), 1u);
  EXPECT_FLOAT_EQ(layout.Shrink(), 0.75f);
  EXPECT_FALSE(layout.Overflows());

  layout.Fit({.width = 40, .maxLines = 1, .smallestSize = 12});
  EXPECT_FLOAT_EQ(layout.Shrink(), 0.6f);
  EXPECT_TRUE(layout.Overflows());
  EXPECT_LE(layout.Size().x, 40);

  EXPECT_THAT(LinesOf("a\nb\nc", {.maxLines = 2}), ElementsAre("a", "b…"));
  EXPECT_THAT(LinesOf("a\nb\nc", {.height = 30}), ElementsAre("a…"));
}

TEST(TextLayout, KernsPairsAndDrawsHanInTheRegionsForm) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.3f);
  EXPECT_FLOAT_EQ(Shaped("A<size=200>V").Letters()[0].advance, Shaped("A").Letters()[0].advance) << "sizes differ";
  const auto bone = [](HanForm form) { return Shaped("骨", {.hanForm = form}).Letters()[0].glyph.index; };
  EXPECT_NE(bone(HanForm::Japanese), 0u);
  EXPECT_NE(bone(HanForm::Japanese), bone(HanForm::Simplified));
  EXPECT_NE(bone(HanForm::Simplified), bone(HanForm::Traditional));
}

TEST(TextLayout, HanTextTakesSharedPunctuationFromTheHanFontOfItsRegion) {
  const auto advance = [](std::string_view mark, HanForm form, bool han) {
    return Shaped(mark, {.size = 20, .hanForm = form, .hanPunctuation = han}).Letters()[0].advance;
  };
  for (const HanForm form : {HanForm::Japanese, HanForm::Simplified, HanForm::Traditional}) {
    EXPECT_FLOAT_EQ(advance("…", form, true), 20);
    EXPECT_LT(advance("…", form, false), 15);
  }
  for (const std::string_view mark : {"“", "’", "·"}) {
    EXPECT_FLOAT_EQ(advance(mark, HanForm::Simplified, true), 20) << mark;
    EXPECT_LT(advance(mark, HanForm::Japanese, true), 15) << mark;
  }
  EXPECT_EQ(Shaped("a", {.size = 20, .hanPunctuation = true}).Letters()[0].glyph.font,
            Shaped("a").Letters()[0].glyph.font);
}

TEST(TextLayout, HeadingFiguresStandAsTallAsCapitals) {
  // Figures that sink to the height of small letters make a heading's "10" read as "IO".
  const auto top = [](char32_t code, Typeface typeface) {
    FontLibrary& fonts = Art::Get().fonts;
    return -fonts.PictureOf(fonts.Find(code, typeface, false, HanForm::Japanese), 60, 0, 0).offset.y;
  };
  for (const Typeface typeface : {Typeface::Heading, Typeface::Body}) {
    for (const char32_t figure : {U'0', U'1', U'9'}) {
      EXPECT_NEAR(top(figure, typeface), top(U'H', typeface), 3)
          << "typeface " << static_cast<int>(typeface) << ", figure " << static_cast<char>(figure);
    }
  }
  EXPECT_LT(top(U'o', Typeface::Heading), top(U'0', Typeface::Heading) - 8);
}

}  // namespace
}  // namespace qm
