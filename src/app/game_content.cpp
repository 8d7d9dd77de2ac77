/*
 * Reads the game's content from the content folder and keeps it in function-local statics, so
 * definitions, scene list and scene library are built once, on first use. The settings come out of
 * the same shared definitions that the content then carries. GameControls() keeps nothing and
 * loads its file at each call.
 */
#include "app/game_content.h"

#include "app/registry/registry.h"
#include "engine/platform/content_folders.h"
#include "engine/scene/scene_library.h"

namespace qm {
namespace {

struct GameSettings {
  void Read(RecordReader& in) { in.Require("scenes", scenes); }

  std::vector<std::string> scenes;
};

EngineContent ReadGameContent() {
  auto scenes = std::make_shared<SceneLibrary>(Registry::OfGame().components);
  scenes->AddFolder(ContentFolder() / "scenes");
  GameSettings settings;
  GameDefinitions()->ReadSettings("Game", settings);
  return {GameDefinitions(), scenes, settings.scenes, ContentFolder() / "text", GameControls()};
}

}  // namespace

const EngineContent& GameContent() {
  // If the reading throws, the static stays unset and the next call reads again.
  static const EngineContent content = ReadGameContent();
  return content;
}

std::shared_ptr<const Definitions> GameDefinitions() {
  static const auto definitions = Definitions::FromFolder(Registry::OfGame().kinds, ContentFolder() / "data");
  return definitions;
}

InputBindings GameControls() { return InputBindings(DataValue::Load(ContentFolder() / "input/controls.toml")); }

}  // namespace qm
