/*
 * Lets the player switch the language from a panel of buttons, each carrying the id of one
 * language. A press goes to LanguageMenu::ChangeLanguageTo, which sets the language and then has
 * everything that shows text brought up to date.
 */
#include "screens/options/language_menu.h"

#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/locale/locale_manager.h"
#include "frame/menu_routes.h"
#include "frame/ui/button_color.h"
#include "items/item_database.h"

namespace qm {

void LanguageButton::Bind(Binder& bind) {
  bind.Field("languageID", languageID);
  // Checked right after the field is read, so a wrong id is reported at binding and not when the
  // button is pressed.
  if (!Localization::IsLanguage(languageID)) bind.Fail(Concat("there is no language '", languageID, "'"));
  bind.Own(buttonBackground);
  bind.Handler("ButtonPress", &LanguageButton::ButtonPress);
}

void LanguageButton::ButtonPress() { LanguageMenu::Instance->ChangeLanguageTo(languageID); }

void LanguageMenu::Bind(Binder& bind) {
  bind.Field("languageButtons", languageButtons_);
  bind.Handler("OpenMenu", &LanguageMenu::OpenMenu);
  bind.Handler("CloseMenu", &LanguageMenu::CloseMenu);
}

void LanguageMenu::OpenMenu() {
  Show();
  UpdateMenu();
}

void LanguageMenu::CloseMenu() { ButtonMappingManager::ClosePanel(Owner()); }

void LanguageMenu::UpdateMenu() {
  for (const Ref<LanguageButton>& button : languageButtons_) {
    button->buttonBackground->SetColor(ButtonColor::Selected(button->languageID == LocaleManager::GetLocalization()));
  }
}

void LanguageMenu::ChangeLanguageTo(std::string_view languageID) {
  // The language must change first, since the marks and the redrawing below depend on it. Item
  // names are cleared before the redraw so that it does not meet those of the former language.
  LocaleManager::SetLocalization(languageID);
  ItemDatabase::Instance->ClearItemNameDatabase();
  UpdateMenu();
  // The panel can be used while there is no MenuRoutes, and then only the signal tells other
  // screens.
  if (MenuRoutes::Instance) MenuRoutes::Instance->RedrawInNewLanguage();
  languageChosen.Raise();
}

}  // namespace qm
