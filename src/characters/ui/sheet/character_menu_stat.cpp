/*
 * Fills one row of the stat sheet and opens the description of its stat. UpdateStat has to run
 * before ShowDescription, which dereferences the stat remembered there.
 */
#include "characters/ui/sheet/character_menu_stat.h"

#include "characters/definitions/stat_database.h"
#include "characters/ui/stat_texts.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "screens/description/description_menu.h"

namespace qm {

void CharacterMenuStat::Bind(Binder& bind) {
  bind.Field("statNameText", statNameText_);
  bind.Field("statAmountText", statAmountText_);
  bind.Field("NormalColor", normalColor_);
  bind.Field("CappedColor", cappedColor_);
  bind.Handler("ShowDescription", &CharacterMenuStat::ShowDescription);
}

void CharacterMenuStat::UpdateStat(const StatInfo& statInfo, float amount, std::string_view text) {
  Show();
  // Only the address is kept, so the StatInfo must outlive its use by the row.
  statInfo_ = &statInfo;
  const bool isCapped = IsShownAsCapped(statInfo, amount);
  statNameText_->SetText(statInfo.GetName());
  // The amount decides the cap mark and colour; the wording is the caller's own text.
  statAmountText_->SetText(Concat(text, isCapped ? StatDatabase::CappedStatIndicator : ""));
  // Set in both cases, since a reused row may still have the capped colour.
  statAmountText_->SetColor(isCapped ? cappedColor_ : normalColor_);
}

void CharacterMenuStat::ShowDescription() {
  MenuManager::Instance->descriptionMenu->DisplayStatDescription(*statInfo_);
}

}  // namespace qm
