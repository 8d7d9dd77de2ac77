#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Takes the rest of the presses with which a player hurried a story to its end, so that they fall on nothing of the
/// screen beneath it: it lies in front of everything from the moment the story closes until the player has paused
/// pressing for a moment, and each press it takes lengthens it. The first press after that pause goes through.
class StoryEndCatcher : public Component {
 public:
  /// A press that comes this soon after the one before it belongs to the same hurry.
  static constexpr double kPauseSeconds = 0.8;

  void Bind(Binder& bind) override;

  /// Called by the story for each press it takes; the last one tells when the hurry began to end.
  void NotePress();
  /// The story has closed: catch what is left of the hurry, if a press came only just now.
  void CatchRest();
  /// A press that came while catching.
  void Catch();

 private:
  void OnFrame() override;
  bool IsHurried() const;
  void Release();

  double lastPress_ = -kPauseSeconds;
};

}  // namespace qm
