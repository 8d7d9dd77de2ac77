#include "support/rules_world.h"

#include <algorithm>
#include <cmath>

#include "app/game_content.h"
#include "app/registry/registry.h"
#include "engine/platform/content_folders.h"
#include "engine/scene/scene_library.h"

namespace qm {
namespace {

EngineContent ReadManagersScene() {
  auto scenes = std::make_shared<SceneLibrary>(Registry::OfGame().components);
  // The other files only lend their templates, for the tests that put cards into a battle.
  scenes->AddFolder(ContentFolder() / "scenes");
  return {nullptr, scenes, {"managers"}, {}, GameControls()};
}

}  // namespace

RulesWorld::RulesWorld() : definitions_(GameDefinitions()) { Restart(); }

RulesWorld::RulesWorld(std::string_view toml) { StartRules(toml); }

void RulesWorld::StartRules(std::string_view toml) {
  definitions_ = Definitions::FromText(Registry::OfGame().kinds, toml);
  Restart();
}

void RulesWorld::Restart() {
  static const EngineContent kManagers = ReadManagersScene();
  EngineContent content = kManagers;
  content.definitions = definitions_;
  engine.reset();
  platform.EndProcess();
  engine = std::make_unique<Engine>(platform, std::move(content));
  engine->LoadScene(0);

  // The first frame starts the managers. It takes no time, so that a test's timers begin at zero.
  const float frameSeconds = std::exchange(platform.frameSeconds, 0.0f);
  engine->Step();
  platform.frameSeconds = frameSeconds;
}

void RulesWorld::Advance(double seconds) {
  for (auto frames = std::max(1LL, std::llround(seconds / platform.frameSeconds)); frames > 0; --frames) engine->Step();
}

}  // namespace qm
