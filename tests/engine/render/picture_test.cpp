/*
 * Draws small scenes written as markup and checks the pixels, the need to redraw, and the sprites
 * and drawings behind them. A ViewStage loads the markup, Step moves its time on, and the painter
 * either captures a picture or only prepares one. Tests that read pixels use the fixture with an
 * offscreen window, while the others do without one. Several tests compare two ways to the same
 * picture, and then count lit pixels so that two blank pictures cannot pass as equal.
 */
#include <gmock/gmock.h>

#include "engine/data/data_value.h"
#include "engine/platform/content_folders.h"
#include "engine/platform/desktop/gl_window.h"
#include "engine/render/art.h"
#include "engine/render/image_codec.h"
#include "engine/render/world/emitter.h"
#include "engine/render/world/lighting.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_inspector.h"
#include "support/temporary_folder.h"
#include "support/view_stage.h"

namespace qm {
namespace {

// Pixels hold alpha in the highest byte, then blue, green and red in the lowest.
constexpr std::uint32_t kRedPixel = 0xff0000ff;
constexpr std::uint32_t kGreenPixel = 0xff00ff00;
constexpr std::uint32_t kBlackPixel = 0xff000000;

struct Picture : testing::Test {
  // Declared before the stage, so that the window is made first and outlives everything the stage
  // holds on the card.
  GlWindow window{"test", GlWindow::Mode::Offscreen};
  ViewStage stage;
};

// The canvas of order 1 comes first in the markup yet must lie on top, so the corner is green and
// not red.
TEST_F(Picture, FillsClipsAndStacksWidgets) {
  stage.Load(R"(<canvas order="1"><panel anchor="top-left" size="10" color="#00ff00"/></canvas>
    <canvas><row anchor="top-left" height="100">
      <panel width="100" color="#ff0000" fill="0.5"/>
      <panel width="100" color="#ff0000" fill="0.25" fillFrom="clockwise"/>
      <box width="100" clip="true"><panel color="#ff0000" position="0 50"/></box>
    </row></canvas>)");
  const Bitmap picture = stage.painter.Capture();
  EXPECT_EQ(picture.At(5, 5), kGreenPixel);
  // The first panel is filled to x 50, so 45 is red and 55 black. The second is centred on (150,
  // 50) and filled for a quarter turn from the top, so only its upper right part is red. The third
  // is pushed down by 50 and cut at the box's end, so y 95 is red and y 105 is not.
  for (const auto& [x, y] : {std::pair{45, 50}, {175, 25}, {250, 95}}) EXPECT_EQ(picture.At(x, y), kRedPixel) << x;
  for (const auto& [x, y] : {std::pair{55, 50}, {175, 75}, {125, 25}, {250, 105}}) {
    EXPECT_EQ(picture.At(x, y), kBlackPixel) << x;
  }
}

TEST_F(Picture, LettersAddedBetweenPicturesLookAsIfDrawnFirst) {
  stage.Load(R"(<canvas><label name="label" anchor="top-left" fontSize="40" text="Wavy"/></canvas>)");
  stage.painter.Capture();
  // These letters join the atlas after its page has been copied to the card, and only they are copied after it.
  stage.Named<Label>("label").SetText("Quartz jumps, 1927!");
  stage.Step();
  const Bitmap updated = stage.painter.Capture();
  // Drops what the card holds, so the next capture must copy the whole atlas again, and its
  // picture is the measure for the one made by a partial copy.
  stage.painter.ReleaseGraphics();
  const Bitmap whole = stage.painter.Capture();
  EXPECT_EQ(updated.pixels, whole.pixels);
  EXPECT_GT(std::ranges::count_if(whole.pixels, [](std::uint32_t pixel) { return pixel != kBlackPixel; }), 1000);
}

TEST_F(Picture, LargeDrawingsLeaveTheirPixelsToTheCardAndAreDrawnAgainForANewOne) {
  // The brush rounds a large drawing up to one of a few sizes, and 512 is one of them.
  stage.Load(R"(<canvas><image anchor="top-left" size="512" sprite="ui/logo"/></canvas>)");
  const Bitmap first = stage.painter.Capture();
  // Refers to the library's own texture, so that the checks after the release look at the same
  // object.
  const Texture& drawing = *Art::Get().sprites.Region(Sprite("ui/logo"), 512).texture;
  // The pixels are given up once the card has them, while width and height stay known.
  EXPECT_TRUE(drawing.bitmap.pixels.empty());
  // The logo need not be square, so the longer side is the one compared.
  EXPECT_EQ(std::max(drawing.bitmap.width, drawing.bitmap.height), 512);
  stage.painter.ReleaseGraphics();
  const Bitmap again = stage.painter.Capture();
  // With no pixels left in memory, the picture can only return if the drawing is rasterised anew.
  EXPECT_EQ(again.pixels, first.pixels);
  EXPECT_TRUE(drawing.bitmap.pixels.empty());
  EXPECT_GT(std::ranges::count_if(again.pixels, [](std::uint32_t pixel) { return pixel != kBlackPixel; }), 10000);
}

// The near mesh comes first in the markup, so painting in that order without regard to depth would
// cover it. At distance 4 it is in front of the fog's start at 5, and yellow under red light gives
// red. The far one at 20 is past the fog's end at 10, so it takes the fog's green, where its own
// white would be lit red.
TEST_F(Picture, NearThingsHideFarOnesWhichSinkIntoTheFog) {
  stage.Load(R"(<camera fog="5 10"/>
    <mesh position="-1 0 4" size="1.9 2" color="#ffff00"/>
    <mesh position="0 0 20" size="100" color="#ffffff"/>)");
  Lighting::Current().SetAmbient({1, 0, 0});
  Lighting::Current().SetFogColor({0, 1, 0});
  const Bitmap picture = stage.painter.Capture();
  EXPECT_EQ(picture.At(300, 300), kRedPixel);
  EXPECT_EQ(picture.At(500, 300), kGreenPixel);
}

/// Leaves showcase-*.png in the build folder, to be looked at.
TEST_F(Picture, TheShowcaseIsWholeAtEveryShapeOfWindow) {
  stage.LoadShowcase();
  const auto check = [this](std::string_view name) {
    // The last size is the one that the saved PNG shows.
    for (const Vec2 size : {Vec2(800, 600), Vec2(2520, 1080), Vec2(1280, 720)}) {
      stage.ui.SetScreenSize(size);
      stage.Step(10);
      EXPECT_THAT(AuditWidgets(), testing::IsEmpty());
    }
    stage.painter.SavePng(BakedFolder().parent_path() / Concat("showcase-", name, ".png"));
  };
  check("menu");
  stage.Named("dialog").Show();
  stage.Named<TextField>("notes").Focus();
  // The composition is text still being typed through an input method, so the field is given the
  // focus first.
  stage.ui.SetComposition("たから");
  check("dialog");
  stage.Named("menu").Hide();
  stage.Named("dungeon").Show();
  check("dungeon");
}

TEST(Redrawing, HappensOnlyWhenSomethingVisibleChanged) {
  ViewStage stage;
  stage.Load(R"(<canvas>
    <label name="shown" text="a"/><label name="hidden" hidden="true"/><bar name="bar"/>
    <particles sprite="ui/spark" burst="3" life="0.2"/></canvas>)");
  const auto framesUntilStill = [&stage] {
    int frames = 0;
    // The limit ends the loop if the scene never comes to rest, and 100 then fails each
    // expectation below.
    for (; stage.painter.NeedsRedraw() && frames < 100; ++frames) {
      stage.painter.Prepare();
      stage.Step();
    }
    return frames;
  };
  // The burst lives 0.2, about 12 steps of a sixtieth, and one more picture is needed to show it
  // gone.
  EXPECT_NEAR(framesUntilStill(), 13, 2);
  // Setting the same text again, or changing a hidden label, must not cost a redraw.
  stage.Named<Label>("shown").SetText("a");
  stage.Named<Label>("hidden").SetText("b");
  EXPECT_EQ(framesUntilStill(), 0);
  stage.Named<Label>("shown").SetText("b");
  EXPECT_EQ(framesUntilStill(), 1);
  stage.Step(120);
  // The markup names only the bar, so this image is a part that the bar made. Its change is spread
  // over several frames, hence more than 5, but must come to an end before 40.
  stage.Named<Image>("fill").SetFill(0.2f);
  EXPECT_THAT(framesUntilStill(), testing::AllOf(testing::Gt(5), testing::Lt(40)));
}

TEST(Particles, MoveOnlyWhileDrawnAndReportWhereTheyLand) {
  ViewStage stage;
  stage.Load(R"(<camera/>
    <emitter name="rain" position="2 1 5" sprite="ui/spark" rate="60" direction="0 -1 0" speed="10" ground="0"/>)");
  Emitter& rain = stage.Named<Emitter>("rain");
  std::vector<Vec3> splashes;
  rain.landed.Connect(rain, [&](Vec3 point) { splashes.push_back(point); });
  // Time passes without a Prepare, so nothing counts as drawn and no particle may be born.
  stage.Step(60);
  EXPECT_TRUE(rain.Particles().Living().empty());
  for (int frame = 0; frame < 20; ++frame) {
    stage.painter.Prepare();
    stage.Step();
  }
  ASSERT_FALSE(splashes.empty());
  // The height is exactly 0, so the point reported lies on the ground itself and not where the
  // last step carried the particle below it.
  EXPECT_EQ(splashes.back(), Vec3(2, 0, 5));
}

TEST(Sprites, KnowWhatExistsAndRefuseWhatIsNoPicture) {
  SpriteLibrary& sprites = Art::Get().sprites;
  for (const char* name : {"ui/logo", "@funnel", "@funnel:tier3", "@funnel:#102030-#405060"}) {
    EXPECT_TRUE(sprites.Exists(Sprite(name))) << name;
  }
  // An unknown variant, colours with too few digits and a bare "@" are all refused.
  for (const char* name : {"", "ui/nothing", "@funnel:plaid", "@funnel:#12-#34", "@"}) {
    EXPECT_FALSE(sprites.Exists(Sprite(name))) << name;
  }

  const TemporaryFolder folder;
  WritePng(Bitmap(3, 2), folder.path / "face.png");
  std::string bytes = ReadContentFile(folder.path / "face.png");
  EXPECT_EQ(sprites.NaturalSize(sprites.AddPng("custom/face", bytes)), Vec2(3, 2));
  // A PNG's signature and first chunk take 33 bytes, so 30 cuts into that chunk.
  EXPECT_FALSE(sprites.AddPng("custom/cut", bytes.substr(0, 30)));
  EXPECT_FALSE(sprites.AddPng("custom/empty", ""));
}

TEST(Drawings, ComeOutTheSameInBandsAsWhole) {
  // A gradient, a curve and edges between pixels across the seams, in a view box that starts off the origin. Long
  // slanted strokes are left out: the decoder steps along their edges in fixed point, so that the whole drawing itself
  // drifts from them by a fraction of a pixel.
  const std::string banded =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="10 20 150 100">
    <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#204080"/>
      <stop offset="1" stop-color="#f0a060"/></linearGradient></defs>
    <rect x="10" y="20" width="150" height="100" fill="url(#g)"/>
    <circle cx="60" cy="70" r="37" fill="#ffffff" fill-opacity="0.5"/>
    <rect x="30" y="47.3" width="100" height="40.6" fill="#000000"/></svg>)svg";
  // The decoder draws a drawing that asks how its view is fitted in one piece.
  std::string whole = banded;
  // The first " width=" belongs to the svg element itself. The value added is SVG's default, so it
  // changes how the drawing is decoded but not what it shows.
  whole.insert(whole.find(" width="), R"( preserveAspectRatio="xMidYMid meet")");

  // The first size is exactly eight times the view box, the second has another shape, and the
  // third puts edges between pixels.
  for (const auto& [width, height] : {std::pair{1200, 800}, {900, 900}, {1001, 667}}) {
    const std::optional<Bitmap> inBands = RasteriseSvg(banded, width, height);
    const std::optional<Bitmap> inOne = RasteriseSvg(whole, width, height);
    ASSERT_TRUE(inBands && inOne);
    ASSERT_EQ(std::pair(inBands->width, inBands->height), std::pair(inOne->width, inOne->height)) << width;
    int worst = 0;
    for (std::size_t i = 0; i < inOne->pixels.size(); ++i) {
      for (const int shift : {0, 8, 16, 24}) {
        // Cast to int before subtracting, since unsigned channels would wrap where the banded one
        // is darker.
        const int difference =
            static_cast<int>(inBands->pixels[i] >> shift & 0xff) - static_cast<int>(inOne->pixels[i] >> shift & 0xff);
        worst = std::max(worst, std::abs(difference));
      }
    }
    // Two steps out of 255 are allowed for rounding in each channel, alpha included.
    EXPECT_LE(worst, 2) << width << "x" << height;
  }
}

}  // namespace
}  // namespace qm
