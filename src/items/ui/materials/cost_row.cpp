/*
 * Shows a price as material slots, each with an icon and a held/needed text, and a currency
 * amount. CostRow reads what is held from the saved inventory and colours the text by whether it
 * suffices. The icon buttons handle presses and hovering through the item that ShowMaterial gives
 * them.
 */
#include "items/ui/materials/cost_row.h"

#include <fmt/core.h>

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/text_color.h"
#include "items/item_info.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void MaterialCostIconButton::Bind(Binder& bind) {
  bind.Handler("ButtonPress", [this] { ButtonPress(); });
  bind.Handler("OnButtonOver", [this] { OnButtonOver(); });
  bind.Handler("OnButtonExit", [] { OnButtonExit(); });
}

void MaterialCostIconButton::ButtonPress() const {
  if (!itemOnButton) return;
  AudioManager::Instance->PlayButtonPressSound();
  MenuManager::Instance->descriptionMenu->DisplayItemDescription(*itemOnButton);
}

void MaterialCostIconButton::OnButtonOver() const {
  if (!itemOnButton) return;
  TooltipMenu& tooltips = *TooltipMenu::Instance;
  // The flag chooses between two tooltips for the same item.
  tellsWhereFound ? tooltips.DisplayMaterialItemTooltip(*itemOnButton) : tooltips.DisplayItemTooltip(*itemOnButton);
}

void MaterialCostIconButton::OnButtonExit() { TooltipMenu::TurnOffTooltips(); }

void CostRow::Bind(Binder& bind) {
  bind.Field("material", materials_);
  bind.Field("materialIcon", materialIcons_);
  bind.Field("materialText", materialTexts_);
  bind.Field("currencyText", currencyText_);
  bind.Field("mostHeldShown", mostHeldShown_);
}

void CostRow::ShowMaterial(int slot, const ItemInfo* material, int64_t needed) {
  // The slot is bounds-checked here once, so the icons and texts need as many entries as the
  // materials. A null material is stored as well, which makes the button ignore presses and
  // hovering.
  materials_.at(slot)->itemOnButton = material;
  materials_[slot]->SetActive(material != nullptr);
  if (!material) return;
  const int held = SaveFile::Instance->inventory.GetTotalAmountOfMaterial(material->itemID);
  materialIcons_[slot]->SetSprite(material->itemIcon);
  // With a cap of 99, a stock of 150 and a need of 20 the text is "99+/20", while a stock of
  // exactly 99 gives "99/20". A cap of 0 or less shows the full count.
  materialTexts_[slot]->SetText(mostHeldShown_ > 0 && held > mostHeldShown_
                                    ? fmt::format("{}+/{}", mostHeldShown_, needed)
                                    : fmt::format("{}/{}", held, needed));
  // The colour goes by the real stock, not by the capped number, so a need above the cap is still
  // judged rightly.
  materialTexts_[slot]->SetColor(TextColor::Covered(held >= needed));
}

void CostRow::ShowCurrency(int64_t price, std::optional<Color> affordableColor) {
  currencyText_->SetText(std::to_string(price));
  const bool isCovered = SaveFile::Instance->inventory.HasEnoughCurrency(price);
  // The caller's colour replaces the usual one only while the price is covered; a price out of
  // reach keeps the standard warning.
  currencyText_->SetColor(isCovered && affordableColor ? *affordableColor : TextColor::Covered(isCovered));
}

}  // namespace qm
