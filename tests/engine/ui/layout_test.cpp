#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_inspector.h"
#include "support/view_stage.h"

namespace qm {
namespace {

std::string PlaceOf(ViewStage& stage, std::string_view name) {
  const Rect rect = stage.Named<Widget>(name).ScreenRect();
  return fmt::format("{},{} {}x{}", std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x),
                     std::lround(rect.Size().y));
}

TEST(Layout, PlacesTheWidgetNamedIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"<box name='it' margin='10 20'/>", "20,10 760x580"},
      {"<box name='it' width='50%'/>", "200,0 400x600"},
      {"<box name='it' anchor='bottom-right' size='100 50' offset='-5 -5'/>", "695,545 100x50"},
      {"<row gap='10' padding='5'><box width='100'/><box hidden='true' width='9'/><box name='it' grow='1'/>"
       "<box grow='2'/></row>",
       "115,5 223x590"},
      {"<row><box grow='1' maxWidth='100'/><box name='it' grow='1'/></row>", "100,0 700x600"},
      {"<row justify='between' align='end'><box size='50'/><box name='it' size='50'/></row>", "750,550 50x50"},
      {"<row height='40'><box name='it' aspect='1'/></row>", "0,280 40x40"},
      {"<column justify='center'><box height='100'/><object><box name='it' height='100'/></object>"
       "<box float='true' height='70'/></column>",
       "0,300 800x100"},
      {"<column name='it' anchor='center' padding='10' gap='4'><box size='80 20'/><box size='40 36'/></column>",
       "350,260 100x80"},
      {"<grid columns='4' rows='2' cellAspect='1' height='200'><repeat count='5'><box/></repeat><box "
       "name='it'/></grid>",
       "300,300 100x100"},
      {"<grid cell='250 40' gap='10' align='start'><box/><box/><box/><box name='it'/></grid>", "0,50 250x40"},
      {"<column><box height='100'/><scroll name='it'><box height='900'/></scroll></column>", "0,100 800x500"},
      {"<box fit='1600 600'><box name='it' anchor='bottom' size='200'/></box>", "350,500 100x100"},
      {"<box name='it' anchor='center' size='400 1200' fit='true'/>", "300,0 200x600"},
      {"<box size='100' scale='2' position='10 0'><box name='it' anchor='top-left' size='10'/></box>", "310,200 20x20"},
  };
  for (const auto& [elements, place] : cases) {
    ViewStage stage;
    stage.Load(Concat("<canvas>", elements, "</canvas>"));
    EXPECT_EQ(PlaceOf(stage, "it"), place) << elements;
  }
}

TEST(Layout, ACanvasWidensWithTheWindowAndFollowsTheInterfaceScale) {
  ViewStage stage;
  stage.Load("<canvas name='canvas'><box name='it' anchor='top-right' size='60'/></canvas>");
  stage.ui.SetScreenSize({2800, 1200});
  EXPECT_EQ(PlaceOf(stage, "it"), "2680,0 120x120");
  stage.Named<Canvas>("canvas").SetReferenceHeight(1200);
  EXPECT_EQ(PlaceOf(stage, "it"), "2740,0 60x60");
  stage.ui.SetScreenSize({400, 1200});
  EXPECT_EQ(PlaceOf(stage, "it"), "370,0 30x30");
}

TEST(Layout, ALargerInterfaceGrowsWhatHasRoomAndKeepsTheRestWhole) {
  // On a window of 1600 by 600 pixels, a canvas of 480 by 360 units draws the interface 5/3 as large as one of 800 by
  // 600 would; it is 960 by 360 units.
  struct Case {
    const char* elements;
    Vec2 reference;
    const char* place;
  };
  const Case cases[] = {
      // A screen whose content leaves room grows with the interface.
      {"<column fit='800 600' fitTo='content'><box name='it' height='200'/></column>", {480, 360}, "0,0 1600x333"},
      {"<column fit='800 600' fitTo='content'><box name='it' height='200'/></column>", {800, 600}, "0,0 1600x200"},
      // Content that needs more shrinks as far as it must, and no further.
      {"<column fit='800 600' fitTo='content'><box name='it' height='500'/></column>", {480, 360}, "0,0 1600x600"},
      // Too narrow for the width it is made for, it is scaled to that width.
      {"<column fit='800 600' fitTo='content'><box name='it' height='100'/></column>", {300, 225}, "0,0 1600x200"},
      // Held to the size it is made for, it shows as at the smallest interface.
      {"<column fit='800 600'><box name='it' height='200'/></column>", {480, 360}, "0,0 1600x200"},
      // A layer with no fit of its own is held to 800 by 600 units; one that floats or sits at an anchor is not.
      {"<box><box name='it' anchor='top-left' size='100'/></box>", {480, 360}, "0,0 100x100"},
      {"<box float='true'><box name='it' anchor='top-left' size='100'/></box>", {480, 360}, "0,0 167x167"},
      {"<box anchor='top-left' size='200'><box name='it' anchor='top-left' size='100'/></box>",
       {480, 360},
       "0,0 167x167"},
      // A fitted widget moved off its place needs that much more room.
      {"<box name='it' anchor='center' size='400 360' offset='0 30' fit='true'/>", {480, 360}, "522,100 556x500"},
  };
  for (const auto& [elements, reference, place] : cases) {
    ViewStage stage;
    stage.Load(Concat("<canvas name='canvas'>", elements, "</canvas>"));
    stage.ui.SetScreenSize({1600, 600});
    stage.Named<Canvas>("canvas").SetReferenceSize(reference);
    EXPECT_EQ(PlaceOf(stage, "it"), place) << elements << " at " << reference.x << "x" << reference.y;
  }
}

TEST(Layout, PagesThatTakeOneAnothersPlaceGiveTheScreenOneScaleWhicheverShows) {
  // As above, the larger interface draws 5/3 as large as the usual one. The screen needs its header of 100 units and
  // the taller of its pages, 300 units, so it shrinks to 0.9 of the larger size, whichever page shows.
  for (const bool tallShows : {false, true}) {
    ViewStage stage;
    stage.Load(
        fmt::format("<canvas name='canvas'><column fit='800 600' fitTo='content'><box name='it' height='100'/>"
                    "<box pages='true'><box height='100' hidden='{}'/><box name='tall' height='300' hidden='{}'/></box>"
                    "</column></canvas>",
                    tallShows, !tallShows));
    stage.ui.SetScreenSize({1600, 600});
    stage.Named<Canvas>("canvas").SetReferenceSize({480, 360});
    EXPECT_EQ(PlaceOf(stage, "it"), "0,0 1600x150") << "the tall page shows: " << tallShows;
    // A hidden page that grows shrinks the screen at once.
    stage.Named<Widget>("tall").SetHeight(500);
    EXPECT_EQ(PlaceOf(stage, "it"), "0,0 1600x100") << "the tall page shows: " << tallShows;
  }
}

TEST(Layout, APieceOfAnotherLayerIsDrawnAsLargeAsTheWidgetItGoesWith) {
  // As above, the larger interface draws 5/3 as large as the usual one. The corner piece in front goes with the header
  // of the screen behind, which grows only as far as the screen's content leaves room.
  struct Case {
    const char* header;
    int body;
    const char* place;
  };
  const Case cases[] = {
      {"<row scaleName='frame' height='44'/>", 200, "1433,0 167x67"},
      {"<row scaleName='frame' height='44'/>", 556, "1500,0 100x40"},
      // With no such widget shown, it is drawn as its own rules say.
      {"<row scaleName='frame' height='44' hidden='true'/>", 556, "1433,0 167x67"},
      {"<row scaleName='other' height='44'/>", 556, "1433,0 167x67"},
  };
  for (const auto& [header, body, place] : cases) {
    ViewStage stage;
    stage.Load(
        fmt::format("<canvas name='back'><column fit='800 600' fitTo='content'>{}<box height='{}'/></column>"
                    "</canvas><canvas name='front' order='1'><box name='it' anchor='top-right' size='100 40' "
                    "scaleAs='frame'/></canvas>",
                    header, body));
    stage.ui.SetScreenSize({1600, 600});
    for (const char* canvas : {"back", "front"}) stage.Named<Canvas>(canvas).SetReferenceSize({480, 360});
    EXPECT_EQ(PlaceOf(stage, "it"), place) << header << " over " << body;
  }
}

TEST(Layout, ACardKeptBelowACornerPieceDropsAndShrinksOnlyAsFarAsItsContentNeeds) {
  // The corner piece in front reaches down to 50; the card's content keeps 4 below it, its padding of 14 may pass
  // under it, and its bottom keeps its margin of 10.
  const std::pair<const char*, const char*> cases[] = {
      // Beside the piece, or with its content already below it, it stays.
      {"anchor='top-left' size='200 100'", "10,10 200x100"},
      {"anchor='top-right' size='200 100' offset='0 30'", "590,40 200x100"},
      // Under it, it drops until its content clears the piece.
      {"anchor='top-right' size='200 100'", "590,40 200x100"},
      // Where the room below is too short, it shrinks about its middle as well.
      {"anchor='center' size='700 580'", "69,41 663x549"},
  };
  for (const auto& [card, place] : cases) {
    ViewStage stage;
    stage.Load(
        fmt::format("<canvas><box name='it' margin='10' padding='14' keepBelow='corner' {}/></canvas>"
                    "<canvas order='1'><box name='corner' anchor='top-right' margin='10' size='100 40'/></canvas>",
                    card));
    EXPECT_EQ(PlaceOf(stage, "it"), place) << card;
  }
}

TEST(Layout, ATooltipGrowsWithItsTextAndStaysOnScreen) {
  ViewStage stage;
  stage.Load("<canvas><tooltip name='tip'><label name='text' text='Short'/></tooltip></canvas>");
  Widget& tip = stage.Named<Widget>("tip");
  tip.MoveToScreen({700, 100});
  const Rect small = tip.ScreenRect();
  EXPECT_EQ(small.min, Vec2(700, 100));

  stage.Named<Label>("text").SetText("A much longer text, which cannot possibly stay on one line of any tooltip");
  EXPECT_EQ(tip.ScreenRect().min, Vec2(480, 100));
  EXPECT_GT(tip.ScreenRect().Size().y, small.Size().y + 15);
  EXPECT_THAT(AuditWidgets(), testing::IsEmpty());
}

TEST(Layout, AWidgetFollowsAnObjectWhileThatIsInFrontOfTheCamera) {
  ViewStage stage;
  stage.Load(R"(<camera fieldOfView="90"/><object name="inn" position="1 1 3"/>
    <canvas><label name="it" text="Inn" size="40 20" follow="inn"/></canvas>)");
  EXPECT_EQ(PlaceOf(stage, "it"), "480,190 40x20");
  stage.Named("inn").SetPosition({1, 1, -3});
  EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
}

TEST(PopUps, MoveToTheNearestPlaceThatLeavesWhatCanBePressedFree) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "600,0 200x50"},
      {"<box anchor='top-right' size='100 40' press='Note(x)'/>", "600,46 200x50"},
      {"<box anchor='top-right' size='100 40' hover='Note(x)'/>", "600,0 200x50"},
      {"<box anchor='top-right' size='300 20' keepClear='true'/>", "600,26 200x50"},
      // Under a widget that stops the pointer, or a backdrop that takes a press anywhere, nothing is lost.
      {"<box anchor='top-right' size='100 40' press='Note(x)'/><box anchor='top-right' size='400 100' blocks='true'/>",
       "600,0 200x50"},
      {"<box press='Note(outside)'/>", "600,0 200x50"},
      {"<box anchor='top-right' size='100 40' press='Note(x)'/><box name='first' popUp='true' anchor='top-right' "
       "size='200 50' passive='true'/>",
       "600,102 200x50"},
  };
  for (const auto& [elements, place] : cases) {
    ViewStage stage;
    stage.Load(Concat("<canvas>", elements,
                      "<box name='it' popUp='true' anchor='top-right' size='200 50' "
                      "position='0 -30'><label name='text' text='Well done' anchor='top-left'/>"
                      "</box></canvas>"));
    const Rect popUp = stage.Named<Widget>("it").ScreenRect().Moved({0, 30});
    EXPECT_EQ(fmt::format("{},{} {}x{}", popUp.min.x, popUp.min.y, popUp.Size().x, popUp.Size().y), place) << elements;
    EXPECT_EQ(stage.Named<Widget>("text").ScreenRect().min, stage.Named<Widget>("it").ScreenRect().min)
        << "what it holds moves with it";
    EXPECT_THAT(AuditWidgets(), testing::IsEmpty()) << elements;
  }
}

TEST(PopUps, ShrinkNoFurtherThanTheUsualInterfaceWhereALargerOneLeavesThemNoRoom) {
  // On a window of 800 by 600 pixels, a canvas of 640 by 480 units draws the interface 1.25 times as large as usual;
  // the pop-up of 200 by 50 units is 250 by 62.5 pixels. Below the top `free` units, everything can be pressed.
  struct Case {
    float free;
    Vec2 reference;
    const char* place;
    bool covers;
  };
  const Case cases[] = {
      {480, {640, 480}, "550,0 250x63", false},
      // The largest size that fits, kept at the corner it would rest in.
      {48, {640, 480}, "563,0 238x59", false},
      // Not even the usual size fits: it shows at that size where it would rest, and the audit says what it covers.
      {36, {640, 480}, "600,0 200x50", true},
      // At the usual interface, it is never drawn smaller.
      {40, {800, 600}, "600,0 200x50", true},
  };
  for (const auto& [free, reference, place, covers] : cases) {
    ViewStage stage;
    stage.Load(
        fmt::format("<canvas name='canvas'><grid columns='4' rows='4' margin='{} 0 0 0'><repeat count='16'><box "
                    "press='Note(x)'/></repeat></grid>"
                    "<box name='it' popUp='true' anchor='top-right' size='200 50'/></canvas>",
                    free));
    stage.ui.SetScreenSize({800, 600});
    stage.Named<Canvas>("canvas").SetReferenceSize(reference);
    EXPECT_EQ(PlaceOf(stage, "it"), place) << free << " units free at " << reference.x << "x" << reference.y;
    EXPECT_EQ(AuditWidgets().empty(), !covers) << free << " units free at " << reference.x << "x" << reference.y;
  }
}

TEST(PopUps, ThatShowTogetherShrinkTogetherUntilEachHasRoom) {
  // The strip at the top right has room for one pop-up at the larger interface's size, and for both at 0.9 of it.
  ViewStage stage;
  stage.Load(
      "<canvas name='canvas'><box anchor='top-left' size='260 56' press='Note(x)'/>"
      "<grid columns='4' rows='4' margin='56 0 0 0'><repeat count='16'><box press='Note(x)'/></repeat></grid>"
      "<box name='first' popUp='true' anchor='top-right' size='200 50'/>"
      "<box name='it' popUp='true' anchor='top-right' size='200 50'><label name='text' text='Well done' "
      "anchor='top-left'/></box></canvas>");
  stage.ui.SetScreenSize({800, 600});
  stage.Named<Canvas>("canvas").SetReferenceSize({640, 480});
  EXPECT_EQ(PlaceOf(stage, "first"), "575,0 225x56");
  EXPECT_EQ(PlaceOf(stage, "it"), "343,0 225x56");
  EXPECT_EQ(stage.Named<Widget>("text").ScreenRect().min, stage.Named<Widget>("it").ScreenRect().min);
  EXPECT_NEAR(stage.Named<Widget>("text").ScreenRect().Size().y / stage.Named<Widget>("it").ScreenRect().Size().y,
              stage.Named<Widget>("text").Size().y / stage.Named<Widget>("it").Size().y, 1e-4)
      << "what it holds shrinks with it";
  EXPECT_THAT(AuditWidgets(), testing::IsEmpty());
}

TEST(PopUps, AreAuditedWhereTheyWouldShowWhenNoPlaceIsFree) {
  ViewStage stage;
  stage.Load(
      "<canvas><grid columns='4' rows='4'><repeat count='16'><box name='cell' press='Note(x)'/></repeat></grid>"
      "<box name='it' popUp='true' hidden='true' anchor='top-right' size='200 50'/></canvas>");
  EXPECT_THAT(AuditWidgets(), testing::ElementsAre(testing::HasSubstr("it: covers cell, which can be pressed")));
  EXPECT_FALSE(stage.Named("it").IsActive()) << "the audit hides it again";
}

TEST(PopUps, AreAuditedForCoveringWhatMustStayInView) {
  // The purse at the top right, and everything below it pressable. The layout knows nothing of a purse that the audit
  // alone is told to keep in view.
  struct Case {
    const char* purse;
    const char* popUp;
    bool purseKeptInView;
    const char* fault;
  };
  const Case cases[] = {
      {"", "anchor='top-right'", true, "it: covers purse, which must stay in view"},
      {"", "anchor='top-right' hidden='true'", true, "it: covers purse, which must stay in view"},
      // Beside it, or where it made way for a purse marked to stay in view, or over one that may be covered, a pop-up
      // hides nothing.
      {"", "anchor='top-left'", true, nullptr},
      {"keepClear='true'", "anchor='top-right'", true, nullptr},
      {"", "anchor='top-right'", false, nullptr},
  };
  for (const auto& [purse, popUp, purseKeptInView, fault] : cases) {
    ViewStage stage;
    stage.Load(fmt::format(
        "<canvas><grid columns='4' rows='4' margin='60 0 0 0'><repeat count='16'><box press='Note(x)'/></repeat>"
        "</grid><label name='purse' anchor='top-right' size='150 40' text='650 Vt' {}/>"
        "<box name='it' popUp='true' size='200 50' {}/></canvas>",
        purse, popUp));
    const std::vector<Object*> keptInView = {&stage.Named("purse")};
    const std::vector<std::string> faults = AuditWidgets(purseKeptInView ? keptInView : std::vector<Object*>{});
    if (fault) {
      EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr(fault))) << purse << " " << popUp;
    } else {
      EXPECT_THAT(faults, testing::IsEmpty()) << purse << " " << popUp;
    }
  }
}

TEST(Labels, FollowTheLanguageUntilGivenATextOfTheirOwn) {
  ViewStage stage;
  stage.localization.Override("Greeting", "Hello");
  stage.Load("<canvas><label key='Greeting'/><label name='own' key='Greeting'/></canvas>");
  stage.Named<Label>("own").SetText("Hello");
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("Hello", "Hello"));
  stage.localization.Override("Greeting", "Olá");
  stage.localization.SetLanguage(Language::kPortuguese);
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("Olá", "Hello"));
}

TEST(Labels, AreAuditedForWhatAPlayerWouldSeeAsBroken) {
  const std::pair<const char*, const char*> cases[] = {
      {"size='30 16' text='Far too long for this'", "overflows"},
      {"text='ScreenBack'", "raw text key"},
      {"text='Costs {x1} gold'", "placeholder"},
      {"text='&#xE123;'", "no font"},
      {"anchor='right' offset='10 0' text='Edge'", "off the screen"},
  };
  for (const auto& [attributes, fault] : cases) {
    ViewStage stage;
    stage.Load(Concat("<canvas><label ", attributes, "/></canvas>"));
    EXPECT_THAT(AuditWidgets(), testing::ElementsAre(testing::HasSubstr(fault)));
  }
}

TEST(Labels, AreAuditedForLinesBrokenAgainstTheRulesOfTheirLanguage) {
  const auto faultsOf = [](std::string_view language, std::string_view width, std::string_view text) {
    ViewStage stage;
    stage.localization.SetLanguage(language);
    stage.Load(Concat("<canvas><label size='", width, " 200' minFontSize='15' text='", text, "'/></canvas>"));
    return AuditWidgets();
  };
  // Each is too narrow for its text and may not shrink, so its words are split wherever they must be.
  const struct {
    std::string_view language;
    const char* text;
    const char* fault;
  } cases[] = {
      {Language::kJapanese, "ッッッッ", "a character that may not start one"},
      {Language::kJapanese, "「「「「", "ends a line with opening punctuation"},
      {Language::kJapanese, "ハルドリック", "splits a katakana word"},
      {Language::kChineseTraditional, "倉庫", "leaves one character alone"},
      {Language::kPortuguese, "1 / 10", "splits a counter"},
  };
  for (const auto& [language, text, fault] : cases) {
    EXPECT_THAT(faultsOf(language, "18", text), testing::Contains(testing::HasSubstr(fault))) << text;
  }
  // Small kana may start a line in Chinese, and a katakana word may break where its text marks it.
  EXPECT_THAT(faultsOf(Language::kChineseSimplified, "18", "ッッッッ"),
              testing::Not(testing::Contains(testing::HasSubstr("may not start"))));
  EXPECT_THAT(faultsOf(Language::kJapanese, "64", "トンネル&#x200B;ミミズ"), testing::IsEmpty());
  EXPECT_THAT(faultsOf(Language::kJapanese, "64", "トンネルミミズ"),
              testing::Contains(testing::HasSubstr("splits a katakana word")));
}

TEST(Labels, AreAuditedForAFigureCutOrPartedFromItsUnit) {
  // A no-break space joins a figure to its unit. Each label is too narrow for its text and may not shrink.
  const struct {
    const char* attributes;
    const char* text;
    const char* fault;
  } cases[] = {
      {"size='40 200'", "5851&#xA0;EP", "parts a figure from its unit"},
      {"size='40 200'", "Lv&#xA0;51 5851&#xA0;EP", "parts a figure from its unit"},
      {"size='50 20' lines='1' ellipsis='true'", "5851&#xA0;EP", "cuts a figure and its unit short"},
      // Whole on their lines, or with only a name after them cut short, they read as they should.
      {"size='120 200'", "5851&#xA0;EP", nullptr},
      {"size='70 200'", "Lv&#xA0;51 5851&#xA0;EP", nullptr},
      {"size='70 40' lines='2' ellipsis='true'", "Lv&#xA0;51\n5851&#xA0;EP\nMarzipan", nullptr},
      // Without the join, the audit cannot tell a unit from any other word.
      {"size='40 200'", "5851 EP", nullptr},
  };
  for (const auto& [attributes, text, fault] : cases) {
    ViewStage stage;
    stage.Load(Concat("<canvas><label ", attributes, " minFontSize='15' text='", text, "'/></canvas>"));
    const std::vector<std::string> faults = AuditWidgets();
    if (fault) {
      EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(fault))) << attributes << " " << text;
    } else {
      EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("unit")))) << attributes << " " << text;
    }
  }
}

TEST(Labels, AreAuditedForPhrasesBrokenAwayFromTheirCommaOrMarkedPlace) {
  const auto faultsOf = [](std::string_view language, float width, std::string_view text) {
    ViewStage stage;
    stage.localization.SetLanguage(language);
    stage.Load(fmt::format("<canvas><label size='{} 200' minFontSize='15' text='{}'/></canvas>", width, text));
    return AuditWidgets();
  };
  const auto fault = testing::Contains(testing::HasSubstr("breaks a phrase"));
  const struct {
    std::string_view language;
    float width;
    const char* text;
    bool fails;
  } cases[] = {
      // Breaking after the comma would take a third line, so the two lines are filled.
      {Language::kPortuguese, 130, "Oi, Deus da Morte Eterna", true},
      {Language::kPortuguese, 170, "Velho Coveiro, Deus da Morte", false},
      {Language::kPortuguese, 130, "Oi, Deus da Morte Eterna.", false},
      {Language::kJapanese, 120, "あ&#x200B;いうえおかきくけこさし", true},
      {Language::kJapanese, 140, "対象になる&#x200B;赤の&#x200B;組み合わせ", false},
      // A mark between katakana only parts a compound word.
      {Language::kJapanese, 120, "ジャム&#x200B;スライムを倒す 0/50", false},
  };
  for (const auto& [language, width, text, fails] : cases) {
    const std::vector<std::string> faults = faultsOf(language, width, text);
    if (fails) {
      EXPECT_THAT(faults, fault) << text;
    } else {
      EXPECT_THAT(faults, testing::Not(fault)) << text;
    }
  }
}

TEST(Labels, AreAuditedForBeingCutShortWhileTheyCouldStillShrink) {
  const auto faultsOf = [](std::string_view smallest) {
    ViewStage stage;
    stage.Load(Concat("<canvas><label size='40 20' lines='1' ellipsis='true' minFontSize='", smallest,
                      "' text='Protective Mantle'/></canvas>"));
    return AuditWidgets();
  };
  EXPECT_THAT(faultsOf("12"), testing::ElementsAre(testing::HasSubstr("cut short at a size that could still shrink")));
  EXPECT_THAT(faultsOf("10"), testing::IsEmpty());
}

TEST(Labels, OfOneSizeGroupShareTheSmallestSizeThatAnyTakesAlone) {
  ViewStage stage;
  stage.Load(
      "<canvas><column>"
      "<label name='short' size='100 30' fontSize='20' minFontSize='10' sizeGroup='packs' text='Pack 1'/>"
      "<label name='long' size='100 30' fontSize='20' minFontSize='10' sizeGroup='packs' text='Pack 1 / 10 of all'/>"
      "<label name='alone' size='100 30' fontSize='20' minFontSize='10' text='Pack 1'/>"
      "</column></canvas>");
  stage.ui.Tree().Refresh();
  const auto sizeOf = [&](std::string_view name) {
    const TextLayout& layout = stage.Named<Label>(name).Fitted();
    return layout.Style().size * layout.Shrink();
  };
  EXPECT_LT(sizeOf("long"), 20);
  EXPECT_FLOAT_EQ(sizeOf("short"), sizeOf("long"));
  EXPECT_FLOAT_EQ(sizeOf("alone"), 20);
}

}  // namespace
}  // namespace qm
