/*
 * Drives the engine frame by frame through loads, held loads, preparation ahead and a restart, on
 * a simulated platform without real files for its scenes. A load that is asked for takes effect in
 * a later Step, so the tests look at the scene's root before and after stepping. A background load
 * goes as far as kHeldProgress and waits there for AllowActivation. The scene library is also
 * tested by itself, with two threads asking for the same blueprints.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/simulated/simulated_platform.h"
#include "engine/scene/scene_library.h"
#include "support/rules_test.h"

namespace qm {
namespace {

// Scenes are loaded by their place in the list: 0 is first, 1 is second, 2 is broken, and 3 lies
// past the end. The broken one can be added without complaint, as its mistake comes out when it is
// loaded.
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
  // One reference serves the whole test, because the root stays the same object while its children
  // are exchanged.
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
  // A number past the list throws at the call itself, whereas the broken scene throws in the Step
  // that loads it.
  EXPECT_THROW(engine.LoadScene(3), Error);
  engine.LoadScene(2);
  EXPECT_THROW(engine.Step(), Error);
}

TEST(Engine, FramesFollowEachOtherWhileAScenesLoadsAndThroughItsFirstFrames) {
  SimulatedPlatform platform;
  Engine engine(platform, ThreeScenes());
  EXPECT_FALSE(engine.IsBetweenScenes());
  engine.LoadScene(0);
  EXPECT_TRUE(engine.IsBetweenScenes());
  std::vector<bool> between;
  for (int frame = 0; frame < 4; ++frame) {
    engine.Step();
    between.push_back(engine.IsBetweenScenes());
  }
  // The two frames after the request still count as between scenes; the third is the first that
  // does not.
  EXPECT_EQ(between, (std::vector<bool>{true, true, false, false}));

  // A held load stays between scenes however long it is held.
  engine.LoadSceneInBackground(1);
  for (int frame = 0; frame < 6; ++frame) engine.Step();
  EXPECT_TRUE(engine.IsBetweenScenes());
  engine.AllowActivation();
  for (int frame = 0; frame < 3; ++frame) engine.Step();
  EXPECT_FALSE(engine.IsBetweenScenes());
}

TEST(Engine, AScenePreparedAheadWaitsThroughOtherScenesAndItsLoadFindsItReady) {
  SimulatedPlatform platform;
  Engine engine(platform, ThreeScenes());
  Scene& scene = engine.CurrentScene();
  engine.PrepareAhead(1);
  EXPECT_THROW(engine.PrepareAhead(3), Error);
  engine.LoadScene(0);
  engine.Step();
  // PrepareAhead only notes the wish. The work is done here, and must leave the running scene as
  // it is.
  engine.UseStillness();
  EXPECT_TRUE(scene.IsPrepared("second"));
  EXPECT_TRUE(scene.Root().Find("logo") && !scene.Root().Find("town"));

  // Another load passes it by; once used, stillness prepares nothing more.
  engine.LoadScene(0);
  engine.Step();
  engine.UseStillness();
  EXPECT_TRUE(scene.IsPrepared("second"));
  engine.LoadSceneInBackground(1);
  engine.Step();
  // One Step is enough to reach the held state, since the scene was already prepared.
  EXPECT_EQ(engine.LoadProgress(), Engine::kHeldProgress);
  engine.AllowActivation();
  engine.Step();
  EXPECT_TRUE(scene.Root().Find("town") && !scene.Root().Find("logo"));
  // The load has used up what was prepared, so another load could not find it ready.
  EXPECT_FALSE(scene.IsPrepared("second"));

  // A broken scene made ahead fails quietly, and its load says why.
  engine.PrepareAhead(2);
  EXPECT_NO_THROW(engine.UseStillness());
  engine.LoadScene(2);
  EXPECT_THROW(engine.Step(), Error);
}

TEST(SceneLibrary, ScenesWrittenOutAheadOnAnotherThreadAreTheOnesTheGameGets) {
  SceneLibrary library((ComponentTypes()));
  std::string many;
  for (int i = 0; i < 2000; ++i) many += fmt::format(R"(<object name="o{}"/>)", i);
  library.AddFile("big", "<scene>" + many + "</scene>");
  library.AddFile("small", R"(<scene><object name="logo"/></scene>)");
  library.AddFile("broken", R"(<scene><include file="nowhere"/></scene>)");
  // The broken file comes first, so its failure must not keep the other two from being written
  // out. Nor may it leave the thread, where an uncaught exception would end the program.
  const std::vector<std::string> names{"broken", "big", "small"};

  // Both threads may now want the same blueprint at the same moment, and must end up with a single
  // one.
  std::thread ahead([&] { library.WriteOutAhead(names); });
  const Blueprint& big = library.SceneBlueprint("big");
  const Blueprint& small = library.SceneBlueprint("small");
  ahead.join();
  // Compares addresses, not contents: the references taken during the race must still be the
  // library's own after it.
  EXPECT_EQ(&library.SceneBlueprint("big"), &big);
  EXPECT_EQ(&library.SceneBlueprint("small"), &small);
  EXPECT_EQ(big.children.size(), 2000);
  // A broken file is reported where the game asks for it.
  EXPECT_THROW(library.SceneBlueprint("broken"), Error);

  // Let go, a scene is written out anew when it is asked for again.
  library.ForgetSceneBlueprint("big");
  EXPECT_EQ(library.SceneBlueprint("big").children.size(), 2000);
}

using RulesWorldTest = RulesTest;

TEST_F(RulesWorldTest, ARestartKeepsTheFilesAndNothingElse) {
  Time::SetScale(0);
  Localization::Current().SetLanguage(Language::kJapanese);
  SaveStore::Current().Save("kept", "key", 1);
  SaveStore::Current().StoreCachedFile("kept");
  // The 2 is saved after the file was stored and is not stored itself, so the restart has to bring
  // back the 1.
  SaveStore::Current().Save("kept", "key", 2);
  // Moves Realtime off 0, or finding it at 0 after the restart would prove nothing.
  Advance(1);

  Restart();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::Realtime(), 0);
  EXPECT_EQ(Localization::Current().CurrentLanguage(), Language::kEnglish);
  EXPECT_EQ(SaveStore::Current().Load<int>("kept", "key"), 1);
}

}  // namespace
}  // namespace qm
