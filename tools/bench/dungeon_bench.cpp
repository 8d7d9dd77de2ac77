#include <benchmark/benchmark.h>

#include "pilot/pilot.h"
#include "support/live_run.h"
#include "support/mid_game.h"

namespace qm {
namespace {

/// One frame of a party of three going through an evenly matched dungeon, with its share of battles and new floors.
void UndrawnDungeonFrame(benchmark::State& state) {
  Pilot pilot;
  pilot.Await([&] { return !pilot.CurrentMenu().empty(); }, 60);
  BuildMidGame({.members = 3, .items = 0, .tier = 4, .memberLevel = 30});
  StartLiveRun("dungeon4", 998);
  for (auto _ : state) pilot.Step();
}
BENCHMARK(UndrawnDungeonFrame)->Unit(benchmark::kMicrosecond)->Iterations(60'000);

}  // namespace
}  // namespace qm
