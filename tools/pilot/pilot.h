#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/simulated/simulated_platform.h"
#include "pilot/hands.h"

namespace qm {

class Game;
class GlWindow;
class ScreenPainter;
struct EngineContent;

struct PilotOptions {
  std::uint64_t seed = 1;
  /// A folder of the real disk; without one the files are kept in memory.
  std::filesystem::path dataFolder;
  /// A folder of the real disk where large drawings are kept once drawn; without one none are kept.
  std::filesystem::path cacheFolder;
  Resolution size{1280, 720};
  bool mobile = false;
  /// Presses are made with the pad alone.
  bool pad = false;
  SystemLanguage language = SystemLanguage::English;
  /// The interface size that the options file holds when the game first starts: below 0 larger, above 0 smaller.
  std::optional<int> interfaceStep;
  /// Where pictures with a relative name go.
  std::filesystem::path shotFolder;
  /// Each picture is also checked for overflowing, untranslated and unprintable text.
  bool auditShots = false;
  /// Other content than the game's own, for tests of the engine and of the pilot itself.
  const EngineContent* content = nullptr;
};

/// Plays the real game, with its real content, on a simulated device, as fast as the processor goes. Whatever goes
/// wrong throws, and so does a warning or an error in the log.
class Pilot {
 public:
  /// Starts the game at its first scene.
  explicit Pilot(PilotOptions options = {});
  ~Pilot();

  void Step();
  void Wait(double seconds);
  /// Steps until `condition` holds; false when `seconds` pass first.
  bool Await(const std::function<bool()>& condition, double seconds);

  /// Closes the game as its window's close button does, and starts it again after `secondsAway`.
  void Restart(double secondsAway = 0);
  /// The same after a crash: the game gets no chance to close.
  void Kill(double secondsAway = 0);
  /// Lets log lines that contain `text` pass from now on.
  void Allow(std::string_view text) { allowed_.emplace_back(text); }

  std::string CurrentMenu() const;
  /// Whether `text` is part of any text on the screen, leaving markup aside.
  bool ShowsText(std::string_view text) const;
  void Audit() const;
  void Shot(const std::filesystem::path& file);
  ScreenPainter& Painter();
  void Resize(Resolution size);

  SimulatedPlatform platform;
  Hands hands{*this};

 private:
  void Start();
  void WriteInterfaceStep(int step);
  void NoteLogLine(LogLevel level, std::string_view line);
  void ThrowLoggedProblems();

  PilotOptions options_;
  std::vector<std::string> allowed_;
  std::vector<std::string> problems_;
  Log::Redirect redirect_;
  std::unique_ptr<GlWindow> graphics_;
  std::unique_ptr<Game> game_;
};

/// Reads "1280x720".
Resolution ParseSize(std::string_view text);

}  // namespace qm
