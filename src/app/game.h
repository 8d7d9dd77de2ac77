#pragma once

#include "engine/engine.h"
#include "engine/frontend.h"

namespace qm {

/// Quillmere, whole, on any platform. Its first step loads the first scene.
class Game {
 public:
  Game(Platform& platform, const EngineContent& content);

  void Step() { engine_.Step(); }
  ScreenPainter& Painter() { return frontend_.Painter(); }

  /// The player is leaving: the last chance to write anything down.
  void Close();

  Engine& GetEngine() { return engine_; }

 private:
  Frontend frontend_;
  Engine engine_;
};

}  // namespace qm
