#pragma once

#include <string_view>

#include "frame/singleton.h"

namespace qm {

class Label;

/// The loader scene's line of progress.
class ModScreenPane : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowPane() { Show(); }
  void HidePane() { Hide(); }
  void ShowText(std::string_view text);

 private:
  Ref<Label> text_;
};

/// Runs the first scene: has the player's own faces and emblems read, then goes on with or without the logos.
class ModLoader : public Singleton<ModLoader> {
 public:
  Ref<ModScreenPane> Pane;
  int NextSceneID = 1;
  int SkipLogosID = 3;

  void Bind(Binder& bind) override;

 private:
  void OnStart() override;
  Routine Load();
};

}  // namespace qm
