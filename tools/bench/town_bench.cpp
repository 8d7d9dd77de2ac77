#include <benchmark/benchmark.h>

#include "engine/ui/screen_painter.h"
#include "pilot/fixture.h"
#include "pilot/pilot.h"

namespace qm {
namespace {

/// One frame of a fully built town with a player in front of it: update, layout and draw lists.
void TownFrame(benchmark::State& state) {
  constexpr int kFramesBetweenStirs = 300;
  Pilot pilot;
  Fixture::Apply("late-game", pilot);
  pilot.Painter().Prepare();
  int frame = 0;
  for (auto _ : state) {
    // The town would come to rest, and cost nothing, if the pointer did.
    if (++frame % kFramesBetweenStirs == 0) {
      state.PauseTiming();
      pilot.hands.Hover(frame / kFramesBetweenStirs % 2 == 0 ? "home/tavern" : "home/storehouse");
      state.ResumeTiming();
    }
    pilot.Step();
    benchmark::DoNotOptimize(pilot.Painter().Prepare());
  }
}
BENCHMARK(TownFrame)->Unit(benchmark::kMicrosecond)->Iterations(6'000);

}  // namespace
}  // namespace qm
