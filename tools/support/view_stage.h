#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/localization.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/screen_painter.h"
#include "engine/ui/ui_system.h"

namespace qm {

/// A component whose handler `Note(word)` writes the word down, to see what a scene called and in what order.
class Probe : public Component {
 public:
  void Bind(Binder& bind) override;

  std::vector<std::string> notes;
};

/// Widgets and the 3D world with the game's theme and templates, but none of its rules. In its window of 800 by 600 a
/// canvas unit is a pixel.
class ViewStage {
 public:
  ViewStage();

  /// Elements as they would stand in a scene file, inside an object that has the `Probe`.
  void Load(std::string_view elements);
  /// tests/scenes/showcase.xml, at 1280 by 720.
  void LoadShowcase();
  /// Runs frames of a sixtieth of a second.
  void Step(int frames = 1);

  template <typename T = Object>
  T& Named(std::string_view path) {
    return Ref<Object>(scene.Root().Find(path))->Require<T>();
  }
  /// The probe's notes since the last call, separated by blanks.
  std::string TakeNotes();

  Localization localization;
  UiSystem ui;
  ScreenPainter painter{ui};
  SceneLibrary library;
  Scene scene{library};
};

}  // namespace qm
