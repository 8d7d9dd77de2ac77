#pragma once

#include <string>
#include <string_view>

#include "frame/singleton.h"

namespace qm {

/// Restores the player's language, or on the first start picks the device's, and remembers every change. Labels and
/// their fonts follow the current language by themselves.
class LocaleManager : public Singleton<LocaleManager> {
 public:
  static void SetLocalization(std::string_view localization);
  static const std::string& GetLocalization();
  /// Also makes the saved language current.
  static bool HasLanguageSave();
  static void SaveLanguage();

 private:
  void OnWake() override;
};

}  // namespace qm
