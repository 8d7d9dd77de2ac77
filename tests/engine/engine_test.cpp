#include "engine/engine.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/simulated/simulated_platform.h"
#include "engine/scene/scene_library.h"
#include "support/rules_test.h"

namespace qm {
namespace {

EngineContent ThreeScenes() {
  auto scenes = std::make_shared<SceneLibrary>(ComponentTypes());
  scenes->AddFile("first", R"(<scene><object name="logo"/></scene>)");
  scenes->AddFile("second", R"(<scene><object name="town"/></scene>)");
  scenes->AddFile("broken", R"(<scene><nonsense/></scene>)");
  const InputBindings controls(
      DataValue::Parse("MenuConfirm = {}\nCursorHorizontal = {}\nCursorVertical = {}\nCursorScroll = {}", "controls"));
  return {Definitions::FromText({}, ""), scenes, {"first", "second", "broken"}, {}, controls};
}

TEST(Engine, AHeldLoadKeepsTheOldSceneUntilItIsAllowedAndABrokenSceneEndsTheGame) {
  SimulatedPlatform platform;
  Engine engine(platform, ThreeScenes());
  Object& root = engine.CurrentScene().Root();
  engine.LoadScene(0);
  engine.Step();
  engine.LoadSceneInBackground(1);
  EXPECT_EQ(engine.LoadProgress(), 0);
  for (int frame = 0; frame < 5; ++frame) engine.Step();
  EXPECT_EQ(engine.LoadProgress(), Engine::kHeldProgress);
  EXPECT_TRUE(root.Find("logo") && !root.Find("town"));

  engine.AllowActivation();
  engine.Step();
  EXPECT_TRUE(root.Find("town") && !root.Find("logo"));
  EXPECT_THROW(engine.LoadScene(3), Error);
  engine.LoadScene(2);
  EXPECT_THROW(engine.Step(), Error);
}

using RulesWorldTest = RulesTest;

TEST_F(RulesWorldTest, ARestartKeepsTheFilesAndNothingElse) {
  Time::SetScale(0);
  Localization::Current().SetLanguage(Language::kJapanese);
  SaveStore::Current().Save("kept", "key", 1);
  SaveStore::Current().StoreCachedFile("kept");
  SaveStore::Current().Save("kept", "key", 2);
  Advance(1);

  Restart();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::Realtime(), 0);
  EXPECT_EQ(Localization::Current().CurrentLanguage(), Language::kEnglish);
  EXPECT_EQ(SaveStore::Current().Load<int>("kept", "key"), 1);
}

}  // namespace
}  // namespace qm
