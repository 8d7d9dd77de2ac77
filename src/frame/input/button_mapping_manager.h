#pragma once

#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/singleton.h"

namespace qm {

class ButtonMapping;
struct ButtonMappingButton;

/// Turns the pad's named actions into presses on the screen in front, and remembers the screens behind it.
class ButtonMappingManager : public Singleton<ButtonMappingManager> {
 public:
  Ref<ButtonMapping> CurrentMapping;

  void SetMapping(ButtonMapping& mapping);
  void ClearMapping(const ButtonMapping& mapping);
  /// For a panel that has closed: gives the pad back to what was in front before it.
  void RestoreLastMapping();
  /// Hides a panel that is open and, unless every screen is being closed, restores the mapping behind it.
  static void ClosePanel(Object& panel);

  /// While it lives, the screens behind the panel in front may open again, as they do to write themselves anew in
  /// another language, and the pad stays with that panel: a screen that opens takes the pad, and would leave the panel
  /// deaf to the back command though it still shows. A panel behind it that closes meanwhile leaves the history, so
  /// that closing the panels in front comes back to what still shows.
  class KeepFront {
   public:
    KeepFront();
    ~KeepFront();
    KeepFront(const KeepFront&) = delete;
    KeepFront& operator=(const KeepFront&) = delete;

   private:
    Ref<ButtonMapping> front_;
    /// Each with whether it showed.
    std::vector<std::pair<Ref<ButtonMapping>, bool>> history_;
  };

  static bool ShouldCheckInput();
  static bool HandleButton(std::string_view action, const ButtonMappingButton& button);

 private:
  void OnFrame() override;

  /// Oldest first.
  std::deque<Ref<ButtonMapping>> previousMappings_;
};

}  // namespace qm
