#include <benchmark/benchmark.h>

#include "app/game_content.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "pilot/pilot.h"

namespace qm {
namespace {

/// Writes out the main scene and makes all of its objects, unwoken, as the loading screen has it done behind its
/// notice: the largest step of start-up in time and in memory.
void MainSceneBuild(benchmark::State& state) {
  const Pilot pilot;
  const SceneLibrary& library = *GameContent().scenes;
  for (auto _ : state) {
    Scene scene(library);
    scene.Prepare("main");
    benchmark::DoNotOptimize(scene.Root());
  }
}
BENCHMARK(MainSceneBuild)->Unit(benchmark::kMillisecond);

/// The first half of that: the main scene's file, with its templates, repeats and styles written out.
void MainSceneExpand(benchmark::State& state) {
  const Pilot pilot;
  const SceneLibrary& library = *GameContent().scenes;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&library.SceneBlueprint("main"));
    library.ForgetSceneBlueprint("main");
  }
}
BENCHMARK(MainSceneExpand)->Unit(benchmark::kMillisecond);

/// The second half: its objects made and bound from the written-out file, and let go again.
void MainSceneObjects(benchmark::State& state) {
  const Pilot pilot;
  const SceneLibrary& library = *GameContent().scenes;
  for (auto _ : state) {
    state.PauseTiming();
    library.SceneBlueprint("main");
    state.ResumeTiming();
    Scene scene(library);
    scene.Prepare("main");
    benchmark::DoNotOptimize(scene.Root());
  }
}
BENCHMARK(MainSceneObjects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
