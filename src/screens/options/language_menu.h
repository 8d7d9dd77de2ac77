#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace qm {

class Image;

class LanguageButton : public Component {
 public:
  std::string languageID;
  Ref<Image> buttonBackground;

  void Bind(Binder& bind) override;
  void ButtonPress();
};

/// The panel on which the player chooses one of the five languages.
class LanguageMenu : public Singleton<LanguageMenu> {
 public:
  /// For the screens behind the panel to write their texts again.
  Signal<> languageChosen;

  void Bind(Binder& bind) override;

  void OpenMenu();
  void CloseMenu();
  void UpdateMenu();
  void ChangeLanguageTo(std::string_view languageID);

 private:
  std::vector<Ref<LanguageButton>> languageButtons_;
};

}  // namespace qm
