/*
 * Shows one monster on a button and remembers it for the press. The caller's number decides the
 * icon's colour and the figure, while the name and bar are read from the guild's knowledge. A
 * press goes to the compendium if that is open, and otherwise to the description menu.
 */
#include "screens/compendium/monster_view_button.h"

#include "characters/definitions/monster_info.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "screens/compendium/beastiary_menu.h"
#include "screens/compendium/monster_knowledge.h"
#include "screens/description/description_menu.h"

namespace qm {

void MonsterViewButton::Bind(Binder& bind) {
  bind.Field("iconImage", iconImage_);
  bind.Field("numberText", numberText_);
  // The name and bar may be missing from a scene, so UpdateButton tests each before use.
  bind.Optional("nameText", nameText_);
  bind.Optional("knowledgeBar", knowledgeBar_);
  bind.Field("unknownColor", unknownColor_);
  bind.Handler("ButtonPress", &MonsterViewButton::ButtonPress);
}

void MonsterViewButton::UpdateButton(const MonsterInfo* monster, int number) {
  // Stored before the early return, so a hidden button forgets its old monster and ButtonPress
  // does nothing. The pointer is kept, so the monster must outlive its use here.
  monster_ = monster;
  SetActive(monster != nullptr);
  if (!monster) return;
  iconImage_->SetSprite(monster->beastiaryIcon);
  iconImage_->SetColor(number > 0 ? Color{1, 1, 1, 1} : unknownColor_);
  numberText_->SetText(number > 0 ? std::to_string(number) : "");
  const MonsterKnowledge known = MonsterKnowledge::Of(*monster);
  if (nameText_) nameText_->SetText(known.Name(*monster));
  if (knowledgeBar_) knowledgeBar_->SetFill(known.progress);
}

void MonsterViewButton::ButtonPress() {
  if (!monster_) return;
  MenuManager& menus = *MenuManager::Instance;
  if (menus.beastiaryMenu->IsShown()) {
    menus.beastiaryMenu->ViewMonster(*monster_);
  } else {
    menus.descriptionMenu->DisplayMonsterDescription(*monster_);
  }
}

}  // namespace qm
