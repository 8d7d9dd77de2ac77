#pragma once

#include <string_view>
#include <vector>

#include "frame/singleton.h"

namespace qm {

struct TutorialInfo;

/// Decides whether and when a tutorial opens, and remembers which the player has seen.
class TutorialManager : public Singleton<TutorialManager> {
 public:
  void Bind(Binder& bind) override;

  /// Opens it after a moment, once for each game, unless tutorials are skipped.
  void StartTutorial(std::string_view tutorialID);
  /// Opens it now, seen or not.
  void ForceStartTutorial(std::string_view tutorialID);

  static bool HasTutorialBeenSeenAlready(std::string_view tutorialID);
  static void CompleteTutorial(std::string_view tutorialID);
  /// Null for an unknown id.
  static const TutorialInfo* GetTutorial(std::string_view tutorialID);
  static std::vector<const TutorialInfo*> GetAllSeenTutorials();

 private:
  Routine LaunchTutorial(const TutorialInfo* tutorial, bool noTimer);

  /// Covers the screen during the moment before a tutorial opens.
  Ref<Object> inputBlocker_;
};

}  // namespace qm
