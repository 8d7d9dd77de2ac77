#include <benchmark/benchmark.h>

#include "combat/battle/battle_manager.h"
#include "engine/ui/screen_painter.h"
#include "engine/ui/ui_system.h"
#include "frame/gameplay_manager.h"
#include "pilot/pilot.h"
#include "save/save_file.h"
#include "support/live_run.h"
#include "support/mid_game.h"
#include "support/staged_battle.h"

namespace qm {
namespace {

/// Nine members against a boss at top speed with the most effects: update, layout and draw lists.
void BossBattleFrame(benchmark::State& state) {
  Pilot pilot;
  pilot.Await([&] { return !pilot.CurrentMenu().empty(); }, 60);
  BuildMidGame({.members = 9, .items = 0, .tier = 4, .memberLevel = 30});
  SaveFile::Instance->totalEffectsOption = 4;
  StartLiveRun("bossDungeon3");
  StageBattle();
  ScreenPainter painter(UiSystem::Current());
  const auto frame = [&] {
    GameplayManager::Instance->SetGameplaySpeed(GameplayManager::kHighestSpeed);
    pilot.Step();
    ProlongBattle();
    benchmark::DoNotOptimize(painter.Prepare());
  };

  // Until every icon is rasterised and the effects' pools are full.
  for (int warmUp = 0; warmUp < 300; ++warmUp) frame();
  for (auto _ : state) frame();
  const Frame& drawn = painter.Prepare();
  state.counters["draws"] = static_cast<double>(drawn.sky.Batches().size() + drawn.overlay.Batches().size());
  state.counters["quads"] = static_cast<double>(drawn.sky.QuadCount() + drawn.overlay.QuadCount());
  if (!BattleManager::Instance->IsBattleHappening()) state.SkipWithError("the battle ended before the measuring did");
}
BENCHMARK(BossBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
}  // namespace qm
