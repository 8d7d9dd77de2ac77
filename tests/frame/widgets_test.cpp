/*
 * Builds small scenes from markup and runs the game's own widgets in them, frame by frame. The
 * tests read what a label or image shows after each step, and which buttons a gamepad press
 * reaches as button mappings are stacked and restored.
 */
#include "app/game_content.h"
#include "app/registry/registry.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/input/button_mapping.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/widgets/number_labels.h"
#include "support/captured_log.h"
#include "support/game_test.h"

namespace qm {
namespace {

/// Runs a scene of the test's own in place of the game's.
class WidgetStage : public Pilot {
 public:
  // The first step runs a frame before a test looks up its widgets.
  explicit WidgetStage(std::string_view elements) : Pilot(OptionsFor(elements)) { Step(); }

  template <typename T = Object>
  static T& Named(std::string_view path) {
    return Ref<Object>(Engine::Current().CurrentScene().Root().Find(path))->Require<T>();
  }

 private:
  static PilotOptions OptionsFor(std::string_view elements) {
    // The options carry a pointer to this content, so it must outlive the call and is static. Each
    // new stage replaces the scenes in it, so two stages should not be alive at once.
    static EngineContent content = GameContent();
    auto library = std::make_shared<SceneLibrary>(Registry::OfGame().components);
    library->AddFile("test", Concat("<scene><canvas>", elements, "</canvas></scene>"));
    content.scenes = library;
    content.sceneList = {"test"};
    PilotOptions options;
    options.content = &content;
    return options;
  }
};

TEST(NumberLabelTest, DrawsNothingUntilSetThenEveryValue) {
  WidgetStage stage("<label name='n' text='?' component='OptimizedIntLabel' ShortenValues='true' ExtraString='x{0}'/>");
  auto& label = stage.Named<OptimizedIntLabel>("n");
  const auto shown = [&] {
    stage.Step();
    return label.Text().Text();
  };
  EXPECT_EQ(shown(), "?");
  // Shortening begins only above a limit: 1,000,000 is written in full and 1,000,001 becomes 1M.
  // In the same way 1,000,000,000 is still 1000M, and only larger values move on to B.
  for (const auto& [value, text] : {std::pair{0, "x0"},
                                    {1'000'000, "x1000000"},
                                    {1'000'001, "x1M"},
                                    {1'000'000'000, "x1000M"},
                                    {2'147'483'647, "x2.147B"}}) {
    label.SetValue(value);
    EXPECT_EQ(shown(), text);
  }
  // The override blanks the label but leaves its value alone, which is why the text returns
  // without another SetValue.
  label.UseOverride = true;
  EXPECT_EQ(shown(), "");
  label.UseOverride = false;
  EXPECT_EQ(shown(), "x2.147B");
  Localization::Current().SetLanguage(Language::kPortuguese);
  EXPECT_EQ(shown(), "x2,147B") << "the same value in another language's way";
}

TEST(SpriteAnimationTest, AReusedAnimationStartsFromItsFirstFrame) {
  WidgetStage stage(
      "<image name='a' component='SpriteAnimation' spriteAnimation='ui/ring ui/glow' ignoreEffectsParent='true'/>");
  auto& image = stage.Named<Image>("a");
  // The second round repeats the checks on the same image. It would fail at its first one if the
  // animation resumed at the glow where the first round ended.
  for (int showing = 0; showing < 2; ++showing) {
    image.Show();
    stage.Wait(0.5);
    EXPECT_EQ(image.GetSprite().Name(), "ui/ring");
    stage.Wait(3.5);
    EXPECT_EQ(image.GetSprite().Name(), "ui/glow");
    // Four seconds in, the last sprite is halfway through its fade; at 6.2 seconds the image has
    // hidden itself.
    EXPECT_NEAR(image.GetColor().a, 0.5f, 0.05f);
    stage.Wait(2.2);
    EXPECT_FALSE(image.IsShown());
  }
}

TEST(ButtonMappingTest, OneActionAFrameGoesToThePanelInFrontAndADestroyedOneTakesNone) {
  // The three boxes register their mappings in order, which leaves the popup in front. Its back
  // button is not interactable, yet the mapping still presses it.
  WidgetStage stage(R"(<object component="ButtonMappingManager"/>
    <repeat each="screen panel popup">
      <box name="${item}"><ButtonMapping MenuBack="back" TabLeft="tab"/>
        <box name="back" component="Button" interactable="false"/><box name="tab" component="Button"/>
      </box>
    </repeat>)");
  std::string presses;
  for (const std::string path : {"screen/back", "screen/tab", "panel/back", "popup/back", "popup/tab"}) {
    stage.Named<Button>(path).pressed.Connect(stage.Named(path), [&presses, path] { presses += path + " "; });
  }
  const auto pressBoth = [&] {
    RunScript(stage, Script::Parse("pad East+LeftShoulder", "test"));
    // Handing over the record also empties it, so each call reports only its own presses.
    return std::exchange(presses, "");
  };
  EXPECT_EQ(pressBoth(), "popup/back ");

  stage.Named("panel").Destroy();
  stage.Step();
  // This takes the popup's mapping away and leaves the destroyed panel's in front. That one
  // swallows the press instead of passing it on to the screen, until the next restore removes it.
  ButtonMappingManager::Instance->RestoreLastMapping();
  EXPECT_EQ(pressBoth(), "");
  ButtonMappingManager::Instance->RestoreLastMapping();
  EXPECT_EQ(pressBoth(), "screen/back ");

  const CapturedLog log;
  // Only the screen's mapping is left, so there is nothing to restore and the manager logs that
  // instead.
  ButtonMappingManager::Instance->RestoreLastMapping();
  EXPECT_EQ(log.Count("without having enough maps"), 1);
}

}  // namespace
}  // namespace qm
