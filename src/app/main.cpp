#include <cstdlib>
#include <exception>
#include <future>
#include <thread>

#include "app/game.h"
#include "app/game_content.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/platform/content_folders.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/platform/desktop/frame_loop.h"
#include "engine/scene/scene_library.h"
#include "save/options_file.h"

namespace qm {
namespace {

int Stop(const std::exception& error) {
  Log::Error("Quillmere cannot run: {}", error.what());
  // A player who started the game from a menu sees no terminal.
  DesktopPlatform::ShowError("Quillmere cannot run", error.what());
  return EXIT_FAILURE;
}

/// Catches its own errors, so that they are logged while the platform still keeps the log file.
int Play(DesktopPlatform& platform, std::future<const EngineContent*>& content) {
  try {
    Game game(platform, *content.get());
    RunFrames(platform, game.GetEngine(), game.Painter());
    game.Close();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    return Stop(error);
  }
}

}  // namespace
}  // namespace qm

int main() {
  // The content is read while the window and the speakers open, which take about as long. The same thread then reads
  // the English texts, which every language falls back on, and writes the scenes out, the main one the largest, so
  // that they are ready when the start-up scenes ask for them.
  std::promise<const qm::EngineContent*> read;
  std::future<const qm::EngineContent*> content = read.get_future();
  const std::jthread reader([&read] {
    const qm::EngineContent* ready = nullptr;
    try {
      ready = &qm::GameContent();
      read.set_value(ready);
    } catch (...) {
      return read.set_exception(std::current_exception());
    }
    qm::Guarded([&] {
      qm::Localization::ReadAhead(ready->textFolder, qm::Language::kEnglish);
      ready->scenes->WriteOutAhead(ready->sceneList);
    });
  });
  try {
    qm::DesktopPlatform platform("Quillmere", qm::ContentFolder() / "art/ui/app_icon.svg",
                                 &qm::OptionsFile::ReadWindowPlan);
    return qm::Play(platform, content);
  } catch (const std::exception& error) {
    return qm::Stop(error);
  }
}
