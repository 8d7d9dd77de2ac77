#pragma once

#include <optional>
#include <string>

namespace qm {

class ExpeditionResolution;

/// Takes an expedition's resolution through its stages, a frame's worth at a time, and words its progress.
class ResolutionPacer {
 public:
  explicit ResolutionPacer(ExpeditionResolution& resolution) : resolution_(resolution) {}

  /// What to show before any work is done.
  std::string OpeningLine() const;
  /// Returns the line that announces the work of the next frame; nothing once the rewards are paid.
  std::optional<std::string> WorkForOneFrame();
  bool IsDone() const { return done_; }

 private:
  std::string BeginStage();
  std::string ProgressLine() const;

  ExpeditionResolution& resolution_;
  int stage_ = 0;
  std::optional<int> pieces_;  // unknown until the stage has begun
  int piece_ = 0;
  bool done_ = false;
};

}  // namespace qm
