/*
 * Puts a rank's letter, colour, selection mark and news animation on its display. An update also
 * shows the display, so it reverses an earlier TurnOff.
 */
#include "guild/ui/quests/quest_menu_rank_letter_display.h"

#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"

namespace qm {

void QuestMenuRankLetterDisplay::Bind(Binder& bind) {
  bind.Field("selectionBackground", selectionBackground_);
  bind.Field("rankText", rankText_);
  bind.Own(anim_);
}

void QuestMenuRankLetterDisplay::UpdateDisplay(std::string_view rankString, const Color& rankColor, bool selected,
                                               bool hasAnUpdate) {
  Show();
  selectionBackground_->SetActive(selected);
  rankText_->SetText(rankString);
  rankText_->SetColor(rankColor);
  const std::string_view state = hasAnUpdate ? "notification" : "idle";
  // Leaves an animation that is already in the right state running instead of starting it over on
  // each refresh.
  if (anim_->CurrentState() != state) anim_->Play(state);
}

}  // namespace qm
