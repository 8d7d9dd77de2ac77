/*
 * Links a button to an option by its id and keeps no copy of the option's state. A press passes
 * the id to the options menu, which changes and saves the option and then has its buttons redraw
 * themselves through UpdateButton.
 */
#include "screens/options/options_button.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/gameplay_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "screens/options/option_choices.h"
#include "screens/options/options_menu.h"

namespace qm {

void OptionsButton::Bind(Binder& bind) {
  bind.Field("optionID", optionID);
  // Checked here because a misspelt id would otherwise go unnoticed: it reads as off, and choosing
  // it changes nothing.
  if (!OptionChoices::Exists(optionID)) bind.Fail(Concat("there is no option '", optionID, "'"));
  bind.Field("pcOnly", pcOnly);
  bind.Field("mobileOnly", mobileOnly);
  bind.Field("buttonBackground", buttonBackground_);
  bind.Optional("stateText", stateText_);
  bind.Handler("ButtonPress", &OptionsButton::ButtonPress);
}

void OptionsButton::OnWake() {
  if (!pcOnly || !mobileOnly) return;
  Log::Warning("Button \"{}\" has both PC Only and Mobile Only on. This is definitely in error. Please fix.",
               Owner().Name());
}

void OptionsButton::UpdateButton() {
  // With both flags set, the button shows on neither kind of device.
  SetActive(GameplayManager::IsOnMobileDevice() ? !pcOnly : !mobileOnly);
  const bool isOn = OptionsMenu::GetOption(optionID);
  buttonBackground_->SetColor(ButtonColor::On(isOn));
  if (stateText_) stateText_->SetKey(isOn ? "WordOn" : "WordOff");
}

void OptionsButton::ButtonPress() { MenuManager::Instance->optionsMenu->ChangeOption(optionID); }

}  // namespace qm
