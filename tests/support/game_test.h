#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/platform/content_folders.h"
#include "engine/ui/screen_painter.h"
#include "pilot/commands.h"
#include "pilot/object_path.h"
#include "pilot/pilot.h"

namespace qm {

/// Base of the tests that play the whole game with its real content. It begins at the first scene; whatever goes wrong
/// throws, which fails the test.
class GameTest : public testing::Test, public Pilot {
 protected:
  explicit GameTest(PilotOptions options = {}) : Pilot(std::move(options)) {}

  /// Carries out pilot commands; `include` names files from tests/journeys.
  void Play(std::string_view script) {
    RunScript(*this, Script::Parse(script, ContentFolder().parent_path() / "tests/journeys/(test)"));
  }
  void Press(std::string_view path) { hands.Press(path); }

  int PicturesDrawnIn(int seconds) {
    Painter().Prepare();
    int pictures = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Step();
      pictures += Painter().NeedsRedraw();
      Painter().Prepare();
    }
    return pictures;
  }
};

/// A game on a wide window at the largest interface size that it shows, x1.2, where the screens' frames grow while
/// the scenery keeps to its scale.
class GameAtTheLargestInterface : public GameTest {
 protected:
  GameAtTheLargestInterface() : GameTest(Options()) {}

 private:
  static PilotOptions Options() {
    PilotOptions options;
    options.size = {1920, 1080};
    options.interfaceStep = -2;
    return options;
  }
};

}  // namespace qm
