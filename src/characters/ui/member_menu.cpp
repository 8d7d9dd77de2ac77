/*
 * Keeps a screen about one member in step with the current character held by MenuManager: the step
 * buttons and the picker panel change that shared value, and OnMemberChanged then redraws.
 */
#include "characters/ui/member_menu.h"

#include "characters/ui/portraits/change_character_menu.h"
#include "characters/ui/portraits/character_display_panel.h"
#include "engine/scene/binder.h"
#include "frame/menu_manager.h"

namespace qm {

void MemberMenu::Bind(Binder& bind) {
  bind.Field("characterDisplayPanel", characterDisplayPanel_);
  bind.Handler("ButtonChangeCharacter", [] { MenuManager::Instance->changeCharacterMenu->TurnOnMenu(); });
  bind.Handler("ButtonNextCharacter", [this] { StepMember(1); });
  bind.Handler("ButtonBackCharacter", [this] { StepMember(-1); });
}

void MemberMenu::OnWake() {
  MenuManager::Instance->changeCharacterMenu->memberPicked.Connect(*this, [this] {
    // A hidden screen stays connected, so it must ignore the pick: the base OnMemberChanged would
    // turn it on.
    if (IsShown()) OnMemberChanged();
  });
}

Character& MemberMenu::Member() {
  MenuManager& menus = *MenuManager::Instance;
  // With nobody chosen yet, this picks the head of the roster.
  if (!menus.currentCharacter) menus.StepCurrentCharacter(0);
  return *menus.currentCharacter;
}

void MemberMenu::UpdateHeader() {
  // Called for its side effect: it fills currentCharacter when nobody is chosen yet, and the panel
  // dereferences what it is given.
  Member();
  characterDisplayPanel_->UpdatePanel(MenuManager::Instance->currentCharacter);
}

void MemberMenu::StepMember(int step) {
  MenuManager::Instance->StepCurrentCharacter(step);
  OnMemberChanged();
}

}  // namespace qm
