#include <benchmark/benchmark.h>

#include "characters/character.h"
#include "frame/menu_manager.h"
#include "save/save_file.h"
#include "support/mid_game.h"
#include "support/rules_world.h"

namespace qm {
namespace {

void StatRebuild(benchmark::State& state) {
  const RulesWorld world;
  BuildMidGame();
  MenuManager::Instance->inASaveFile = true;
  Character& member = *SaveFile::Instance->characterRoster.front();
  for (auto _ : state) {
    member.UpdateStats();
    benchmark::DoNotOptimize(member.totalExpeditionPoints);
  }
}
BENCHMARK(StatRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm
