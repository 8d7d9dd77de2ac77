#include "app/game.h"

#include "engine/asset_names.h"
#include "engine/core/log.h"
#include "save/save_manager.h"

namespace qm {

Game::Game(Platform& platform, const EngineContent& content)
    : frontend_(platform), engine_(platform, content, &frontend_) {
  engine_.CurrentScene().assetExists = &AssetExists;
  engine_.LoadScene(0);
  // The start-up scenes lead to the main scene, the last of the list, which can be made while a logo stands still.
  engine_.PrepareAhead(static_cast<int>(content.sceneList.size()) - 1);
}

void Game::Close() {
  Guarded([] {
    if (SaveManager::Instance) SaveManager::Instance->SaveIfAutosaving();
  });
  Guarded([this] { engine_.closing.Raise(); });
}

}  // namespace qm
