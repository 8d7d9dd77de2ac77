#include <benchmark/benchmark.h>

#include "engine/platform/desktop/gl_window.h"
#include "engine/ui/label.h"
#include "support/view_stage.h"

namespace qm {
namespace {

/// A changed text on a full screen: layout, placing and draw lists all run again.
void RebuildBusyScreen(benchmark::State& state) {
  ViewStage stage;
  stage.LoadShowcase();
  Label& label = stage.Named<Label>("best/label");
  int count = 0;
  for (auto _ : state) {
    label.SetText(std::to_string(++count % 100));
    stage.Step();
    benchmark::DoNotOptimize(stage.painter.Prepare());
  }
}
BENCHMARK(RebuildBusyScreen)->Unit(benchmark::kMicrosecond);

/// Draws at 1280 by 720 and reads the pixels back: the menu for 0, the dungeon for 1.
void DrawWholePicture(benchmark::State& state) {
  const GlWindow window("bench", GlWindow::Mode::Offscreen);
  ViewStage stage;
  stage.LoadShowcase();
  stage.Named("menu").SetActive(state.range(0) == 0);
  stage.Named("dungeon").SetActive(state.range(0) == 1);
  stage.painter.Capture();
  for (auto _ : state) {
    stage.Step();
    benchmark::DoNotOptimize(stage.painter.Capture());
  }
}
BENCHMARK(DrawWholePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace qm
