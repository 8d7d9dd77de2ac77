#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

class Label;

/// Keeps the time, the battery's charge and the game's version in the label on its object.
class VersionTextDisplay : public Component {
 public:
  std::string versionString = "2.0.0";
  std::string gameTypeString;

  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;

  Ref<Label> versionText_;
  /// Starts overdue, so that the first frame fills the label.
  float updateTimer_ = 1;
};

}  // namespace qm
