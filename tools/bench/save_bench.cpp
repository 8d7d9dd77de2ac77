#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>

#include "save/clipboard_text.h"
#include "save/save_manager.h"
#include "support/mid_game.h"
#include "support/rules_world.h"

namespace qm {
namespace {

void SaveFull(benchmark::State& state) {
  const RulesWorld world;
  BuildMidGame();
  for (auto _ : state) benchmark::DoNotOptimize(SaveManager::Instance->GetSaveData());
}
BENCHMARK(SaveFull)->Unit(benchmark::kMillisecond);

void LoadFull(benchmark::State& state) {
  const RulesWorld world;
  BuildMidGame();
  const std::string text = SaveManager::Instance->GetSaveData();
  for (auto _ : state) SaveManager::Instance->LoadData(SaveManager::ParseDocument(text).get());
}
BENCHMARK(LoadFull)->Unit(benchmark::kMillisecond);

/// What the player waits for: the largest game written out, tried as a load would try it, and stored with its backup.
void SaveGameWhole(benchmark::State& state) {
  const RulesWorld world;
  BuildMidGame();
  SaveManager& saves = *SaveManager::Instance;
  saves.SetSaveFileNumber(1);
  for (auto _ : state) {
    if (!saves.SaveGame()) state.SkipWithError("the game was not saved");
  }
  state.counters["bytes"] = static_cast<double>(saves.GetFileData(saves.GetSaveFile()).size());
}
BENCHMARK(SaveGameWhole)->Unit(benchmark::kMillisecond);

/// The largest text that the import unpacks, 64 MB of a game written without white space, as another tool might:
/// its first save would be far larger than it, so it is tried, saved and refused.
void ImportLargest(benchmark::State& state) {
  const RulesWorld world;
  BuildMidGame();
  SaveManager& saves = *SaveManager::Instance;
  std::string game;
  for (const char c : saves.GetSaveData()) {
    if (c != '\n' && !(c == ' ' && game.ends_with('>'))) game += c;
  }
  const std::size_t itemsStart = game.find("<item ", game.find("<inventory"));
  const std::size_t itemsEnd = game.find("<materialsinventory", itemsStart);
  const std::string items = game.substr(itemsStart, itemsEnd - itemsStart);
  std::string more;
  while (game.size() + more.size() + items.size() < kLargestImportedDocument) more += items;
  game.insert(itemsEnd, more);
  const std::string clipboard = RunCompression(game);
  for (auto _ : state) {
    saves.SetClipboard(clipboard);
    if (saves.ImportFromClipboard(1) != SaveManager::ImportResult::TooLarge) state.SkipWithError("it was not refused");
  }
  state.counters["megabytes"] = static_cast<double>(game.size()) / 1e6;
}
BENCHMARK(ImportLargest)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace qm
