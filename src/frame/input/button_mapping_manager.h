#pragma once

#include <deque>
#include <string_view>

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

  static bool ShouldCheckInput();
  static bool HandleButton(std::string_view action, const ButtonMappingButton& button);

 private:
  void OnFrame() override;

  /// Oldest first.
  std::deque<Ref<ButtonMapping>> previousMappings_;
};

}  // namespace qm
