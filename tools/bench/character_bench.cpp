#include <benchmark/benchmark.h>

#include "characters/character.h"
#include "characters/definitions/skill_database.h"
#include "frame/menu_manager.h"
#include "guild/town/town_manager.h"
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

/// The most the sheet's ascend-all can be asked to do, for each member of the largest roster in turn: every skill
/// at its top level with enough saved up for a few more ascensions, so that each is ascended and placed back.
void AscendAll(benchmark::State& state) {
  const RulesWorld world;
  BuildMidGame({.members = TownManager::Instance->GetLargestRosterSize()});
  MenuManager::Instance->inASaveFile = true;
  const std::vector<CharacterPtr>& roster = SaveFile::Instance->characterRoster;
  for (auto _ : state) {
    state.PauseTiming();
    for (const CharacterPtr& member : roster) {
      member->skillAscends.Clear();
      for (const SkillInfo* skill : SkillDatabase::Instance->trainableSkills) {
        member->SetSkillLevel(skill->skillID, skill->maxLevel);
        member->SetSkillEXP(skill->skillID, 25'000'000);
      }
      member->UpdateStats();
    }
    state.ResumeTiming();
    for (const CharacterPtr& member : roster) member->AscendAllSkills();
    benchmark::DoNotOptimize(roster.front()->skillAscends);
  }
  state.counters["members"] = static_cast<double>(roster.size());
}
BENCHMARK(AscendAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
