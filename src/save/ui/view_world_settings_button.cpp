/*
 * Shows a slot's world settings as five bars and hands the slot on to the title menu. UpdateButton
 * stores a copy of the header, which the tooltip and the press use later. Only a readable game
 * fills the bars and has a tooltip, but a press opens the panel for any slot.
 */
#include "save/ui/view_world_settings_button.h"

#include <algorithm>

#include "engine/data/definitions.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "guild/world_settings.h"
#include "save/ui/title_menu.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {
namespace {

// Gives the bar's fill as the share of choices not above the value. With choices 0.5, 1, 1.5 and
// 2, a value of 1 reaches two of four and gives 0.5. A value below them all gives 0, and the
// highest choice or more gives 1. The list must not be empty, as its size is the divisor.
template <typename Value>
float ShareOfChoicesUpTo(const std::vector<Value>& choices, float value) {
  const auto reached = std::ranges::count_if(choices, [value](Value choice) { return choice <= value; });
  return static_cast<float>(reached) / static_cast<float>(choices.size());
}

}  // namespace

void ViewWorldSettingsButton::Bind(Binder& bind) {
  bind.Own(buttonImage_);
  bind.Field("settingsBarImages", settingsBarImages_);
  bind.Handler("ButtonOver", &ViewWorldSettingsButton::ButtonOver);
  bind.Handler("ButtonExit", &ViewWorldSettingsButton::ButtonExit);
  bind.Handler("ButtonPress", &ViewWorldSettingsButton::ButtonPress);
}

void ViewWorldSettingsButton::UpdateButton(const SlotHeader& header) {
  // Stored before the state check, since ButtonPress needs the slot's number even when the slot is
  // empty.
  header_ = header;
  if (header.state != SlotHeader::State::Readable) return SetAsInactive();

  WorldSettingChoices choices;
  Definitions::Current().ReadSettings(WorldSettingChoices::kSettings, choices);
  const float shares[] = {ShareOfChoicesUpTo(choices.experienceRateSettings, header.worldExpRate),
                          ShareOfChoicesUpTo(choices.monsterStrengthSettings, header.worldMonsterStrength),
                          ShareOfChoicesUpTo(choices.currencyRateSettings, header.worldCurrencyRate),
                          ShareOfChoicesUpTo(choices.dropRateSettings, header.worldDropRate),
                          ShareOfChoicesUpTo(choices.guildPointSettings, header.worldGuildPoints)};
  // Bars are matched by position, so the bound images must be in the order of the shares above.
  // With fewer than five images, at() throws.
  for (size_t bar = 0; bar < std::size(shares); ++bar) settingsBarImages_.at(bar)->SetFill(shares[bar]);
  buttonImage_->SetColor(ButtonColor::Blue());
}

void ViewWorldSettingsButton::SetAsInactive() {
  for (const Ref<Image>& bar : settingsBarImages_) bar->SetFill(0);
  buttonImage_->SetColor(ButtonColor::Grey());
}

void ViewWorldSettingsButton::ButtonOver() {
  if (header_.state != SlotHeader::State::Readable) return;
  TooltipMenu::Instance->DisplayWorldSettingsTooltip(header_.worldExpRate, header_.worldMonsterStrength,
                                                     header_.worldCurrencyRate, header_.worldDropRate,
                                                     header_.worldGuildPoints);
}

void ViewWorldSettingsButton::ButtonExit() { TooltipMenu::TurnOffTooltips(); }

void ViewWorldSettingsButton::ButtonPress() {
  // Takes the tooltip away before the panel opens.
  ButtonExit();
  MenuManager::Instance->titleMenu->ButtonOpenSaveFileSettings(header_);
}

}  // namespace qm
