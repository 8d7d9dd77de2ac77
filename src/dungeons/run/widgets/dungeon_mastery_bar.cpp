/*
 * Draws the mastery level, icon and experience bar of the dungeon that the run is in. Refresh
 * reads everything anew from the managers and keeps no copy, so it has to be called again after
 * experience is gained. Flash only plays the effect.
 */
#include "dungeons/run/widgets/dungeon_mastery_bar.h"

#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/mastery/mastery_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/widgets/flashes.h"

namespace qm {

void DungeonMasteryBar::Bind(Binder& bind) {
  bind.Field("nodeMasteryLevelText", nodeMasteryLevelText_);
  bind.Field("nodeMasteryIcon", nodeMasteryIcon_);
  bind.Field("nodeMasteryExpBar", nodeMasteryExpBar_);
  bind.Field("nodeMasteryExpBarFlasher", nodeMasteryExpBarFlasher_);
  bind.Field("risingColor", risingColor_);
}

void DungeonMasteryBar::Refresh() {
  // The current dungeon is read without a null test, so a run must have one by now.
  const DungeonManager& run = *DungeonManager::Instance;
  const std::string& dungeonID = run.currentDungeon->dungeonID;
  const int level = run.GetDungeonLevel(dungeonID);
  const Color levelColor = MasteryManager::Instance->GetMasteryColor(level);
  const bool isMastered = run.IsDungeonMaxedOut(dungeonID);
  // A maxed-out dungeon skips the division and gets a full bar. Otherwise the casts keep the
  // fraction: 30 of 120 gives 0.25.
  const float fill = isMastered ? 1
                                : static_cast<float>(run.GetDungeonExp(dungeonID)) /
                                      static_cast<float>(run.GetDungeonExpNeeded(dungeonID));

  nodeMasteryLevelText_->SetText(Localize("DungeoningMenuMasteryLevel", {{"x1", std::to_string(level)}}));
  nodeMasteryIcon_->SetColor(levelColor);
  nodeMasteryExpBar_->SetFill(fill);
  nodeMasteryExpBar_->SetColor(isMastered ? levelColor : risingColor_);
  nodeMasteryExpBarFlasher_->FillTo(fill);
}

void DungeonMasteryBar::Flash() { nodeMasteryExpBarFlasher_->FlashBar(); }

}  // namespace qm
