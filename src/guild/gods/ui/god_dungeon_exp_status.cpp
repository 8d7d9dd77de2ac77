/*
 * Shows one god's level and progress, and a tooltip while the pointer rests on it. UpdateStatus
 * reads everything afresh from GodsManager and must be called after a change, whereas the tooltip
 * is renewed each frame.
 */
#include "guild/gods/ui/god_dungeon_exp_status.h"

#include <utility>

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/widgets/flashes.h"
#include "frame/widgets/number_labels.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void GodDungeonExpStatus::Bind(Binder& bind) {
  bind.Field("godID", godID_);
  bind.Field("iconImage", iconImage_);
  bind.Field("expBar", expBar_);
  bind.Field("levelText", levelText_);
  bind.Field("expBarFlasher", expBarFlasher_);
  bind.Field("levelColor", levelColor_);
  bind.Field("topLevelColor", topLevelColor_);
  bind.Handler("OnButtonOver", [this] { hovered_ = true; });
  bind.Handler("OnButtonExit", [this] {
    // Cleared along with the tooltip, or OnFrame would bring it back on the next frame.
    hovered_ = false;
    TooltipMenu::TurnOffTooltips();
  });
}

void GodDungeonExpStatus::UpdateStatus() {
  GodsManager& gods = *GodsManager::Instance;
  const GodInfo& god = *gods.GetGodInfo(godID_);
  const bool atTop = gods.IsGodAtMax(godID_);
  // At level 3 with 200 experience the bar stands at 200 / 500 = 0.4. At the top there is no next
  // level to measure against, so it is full.
  const float fill = atTop ? 1 : static_cast<float>(gods.GetCurrentGodExp(godID_)) / gods.GetGodExpNeeded(godID_);

  levelText_->SetValue(gods.GetGodLevel(godID_));
  levelText_->SetColor(atTop ? topLevelColor_ : levelColor_);
  iconImage_->SetSprite(god.iconLong);
  expBar_->SetColor(god.mainColor);
  expBar_->SetFill(fill);
  expBarFlasher_->FillTo(fill);
  // Stores the new fill and compares it with the old one, so an update without progress does not
  // flash.
  if (std::exchange(lastExpFillAmount_, fill) != fill) expBarFlasher_->FlashBar();
}

/// The tooltip follows the experience for as long as the pointer stays.
void GodDungeonExpStatus::OnFrame() {
  if (hovered_) TooltipMenu::Instance->DisplayGodTooltip(*GodsManager::Instance->GetGodInfo(godID_));
}

}  // namespace qm
