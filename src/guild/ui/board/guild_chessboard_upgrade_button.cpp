/*
 * Draws one cell of the upgrade board and passes presses to the menu, which does the spending.
 * SetUpgrade must run before the cell is drawn or asked for its points, since GetGuildUpgrade
 * dereferences the stored pointer. The points are read from GuildManager on each call, so the cell
 * keeps no count that could go stale.
 */
#include "guild/ui/board/guild_chessboard_upgrade_button.h"

#include <fmt/core.h>

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/button_color.h"
#include "frame/ui/text_color.h"
#include "guild/guild_manager.h"
#include "guild/guild_upgrade_info.h"
#include "guild/ui/board/guild_chessboard_menu.h"

namespace qm {

void GuildChessboardUpgradeButton::Bind(Binder& bind) {
  bind.Field("noRequirements", noRequirements);
  bind.Own(buttonImage_);
  bind.Field("upgradeIconImage", upgradeIconImage_);
  bind.Field("upgradesAllocatedText", upgradesAllocatedText_);
  bind.Field("buttonHighlight", buttonHighlight_);
  bind.Field("starIcon", starIcon_);
  bind.Field("upgradeEffect", upgradeEffect_);
  bind.Handler("ButtonPress", &GuildChessboardUpgradeButton::ButtonPress);
}

void GuildChessboardUpgradeButton::UpdateButton(bool isOpen) {
  const int points = Points();
  const int most = GetGuildUpgrade().totalPoints;
  // A full count carries no tint of its own, so the green set below colours all of it; otherwise
  // only the points are tinted, muted at 0.
  upgradesAllocatedText_->SetText(
      IsFull()
          ? fmt::format("{}/{}", points, most)
          : fmt::format("{}/{}", Tinted(points > 0 ? TextColorId::kPlain : TextColorId::kMuted, std::to_string(points)),
                        most));
  upgradesAllocatedText_->SetColor(IsFull() ? TextColor::Green() : TextColor::White());
  starIcon_->SetActive(IsFull());
  // A cell with points is green whatever isOpen says; only an empty one shows whether it can be
  // opened.
  buttonImage_->SetColor(points > 0 ? ButtonColor::Green() : ButtonColor::Allowed(isOpen));
  upgradeIconImage_->SetSprite(GetGuildUpgrade().upgradeIcon);
  upgradeIconImage_->SetColor(points > 0 ? Color::White() : Color::Black());
}

void GuildChessboardUpgradeButton::SetAsSelected() { buttonHighlight_->Show(); }

void GuildChessboardUpgradeButton::SetAsDeselected() { buttonHighlight_->Hide(); }

void GuildChessboardUpgradeButton::ActivateUpgradeEffect() {
  // Hiding first restarts an effect that is still showing from an earlier point.
  upgradeEffect_->Hide();
  upgradeEffect_->Show();
}

// The place among siblings gives the position: index 9 is column 9 % 7 + 1 = 3 and row 9 / 7 + 1 =
// 2. The menu's lookup by coordinates relies on its button list having the same order.
int GuildChessboardUpgradeButton::GetXCoord() const { return Owner().SiblingIndex() % kColumns + 1; }

int GuildChessboardUpgradeButton::GetYCoord() const { return Owner().SiblingIndex() / kColumns + 1; }

int GuildChessboardUpgradeButton::Points() const {
  return GuildManager::Instance->GetPointsInGuildUpgrade(GetGuildUpgrade());
}

bool GuildChessboardUpgradeButton::IsFull() const { return Points() >= GetGuildUpgrade().totalPoints; }

void GuildChessboardUpgradeButton::ButtonPress() { MenuManager::Instance->guildChessboardMenu->SelectUpgrade(*this); }

}  // namespace qm
