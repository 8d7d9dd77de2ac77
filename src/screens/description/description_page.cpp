/*
 * Fills one shared icon-and-text page for equipment, gambles, other items, materials and
 * abilities, with most of the wording taken from DescriptionTexts. Each kind of content goes
 * through Display, which first clears what the last one left behind: lock, bottom text,
 * dismantling panel, rarity background and icon scale. Rarity, lock, scale and bottom text
 * therefore have to be set after it, or they are wiped. Equipment takes the longest path, adding a
 * rank warning or a change in expedition points, and the quote when dismantling.
 */
#include "screens/description/description_page.h"

#include <fmt/format.h>

#include "characters/character.h"
#include "combat/abilities/ability_info.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/extensions.h"
#include "frame/menu_manager.h"
#include "frame/ui/text_color.h"
#include "guild/quests/quest_manager.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/equip_rarity.h"
#include "items/ids/rarity_ids.h"
#include "items/item_database.h"
#include "items/item_info.h"
#include "save/save_file.h"
#include "screens/description/description_texts.h"

namespace qm {

void DescriptionPage::Bind(Binder& bind) {
  bind.Field("itemIcon", itemIcon_);
  bind.Field("rarityBackground", rarityBackground_);
  bind.Field("lockedIcon", lockedIcon_);
  bind.Field("descriptionText", descriptionText_);
  bind.Field("bottomDescriptionText", bottomDescriptionText_);
  bind.Field("dismantleDescriptionPanel", dismantleDescriptionPanel_);
  bind.Field("dismantleCurrencyCostText", dismantleCurrencyCostText_);
  bind.Field("gainIcons", gainIcons_);
  bind.Field("gainChances", gainChances_);
  bind.Field("iconSide", iconSide_);
}

void DescriptionPage::Display(Sprite icon, std::string_view text) {
  Show();
  itemIcon_->SetSprite(icon);
  // The background is active only with an icon, but its image stays disabled until SetRarity turns
  // it on, so content without a rarity shows no tint.
  rarityBackground_->SetActive(static_cast<bool>(icon));
  rarityBackground_->SetEnabled(false);
  SetIconScale(1);
  lockedIcon_->Hide();
  descriptionText_->SetText(text);
  bottomDescriptionText_->Hide();
  dismantleDescriptionPanel_->Hide();
}

void DescriptionPage::DisplayEquip(const EquipPtr& equip, InventoryMode mode, bool showEPChange,
                                   const DismantleQuote& dismantling) {
  if (mode == InventoryMode::Gamble) {
    // This branch sets no rarity, since the background's colour would give away what the gamble
    // text masks with question marks.
    DisplayGamble(*equip);
  } else {
    Display(equip->GetIcon(), DescriptionTexts::GetEquipDescription(*equip, mode));
    // A unique legendary piece takes its colour from EquipMaker instead of its own rarity, the
    // same choice that its description text makes.
    SetRarity(equip->IsUniqueLegendary() ? *EquipMaker::Instance->uniqueLegendaryRarity : equip->GetRarity());
    SetLocked(equip->isLocked);
  }

  // Both messages use the one bottom label, so an unmet guild rank wins and the change in
  // expedition points is not even worked out.
  if (!equip->MeetsGuildRankRequirements()) {
    const std::string rank = QuestManager::Instance->GetQuestRankString(equip->rankRequired);
    SetBottomText(Localize("QuestMenuRequiresRank", {{"x", rank}}), TextColor::Red());
  } else if (showEPChange && mode != InventoryMode::Gamble && equip->GetEquipSlot() != EquipSlot::Utility) {
    ShowEPChange(equip);
  }
  if (mode == InventoryMode::Dismantle) ShowDismantling(dismantling);
}

void DescriptionPage::DisplayGamble(const EquipItemObject& equip) {
  Display(ItemDatabase::Instance->GetGambleItemIcon(equip.GetSubItemType()),
          DescriptionTexts::GetGambleEquipDescription(equip));
}

void DescriptionPage::DisplayItem(const ItemObject& item, InventoryMode mode) {
  // Where nothing is traded, the page tells what the item is worth.
  const std::string price = GetPriceKind(mode) == PriceKind::Worth
                                ? DescriptionTexts::GetPriceLine(PriceKind::Worth, item.GetValue())
                                : DescriptionTexts::GetPriceLine(item, mode);
  Display(item.GetIcon(), fmt::format("{}\n\n{}\n\n{}", item.GetName(), item.GetDescription(), price));
  SetLocked(item.isLocked);
}

void DescriptionPage::DisplayMaterial(const ItemInfo& material) {
  Display(material.itemIcon, fmt::format("{}\n\n{}\n\n{}", material.GetName(), material.GetDescription(),
                                         material.GetDropLocationDescription()));
}

const AbilityInfo& DescriptionPage::DisplayAbility(const AbilityInfo& ability, const Character& character) {
  // Null for an ability that is not the basic weapon attack, and also when the character yields no
  // weapon ability; both cases fall back to the ability passed in and its own icon.
  const AbilityInfo* ofWeapon = ability.basicWeaponAttack ? character.GetWeaponAbility() : nullptr;
  const AbilityInfo& shown = ofWeapon ? *ofWeapon : ability;
  Display(ofWeapon ? character.GetWeaponIcon() : ability.abilityIcon,
          DescriptionTexts::GetAbilityDescription(shown, character));
  // Refers to the argument or to the weapon's ability, not to a copy, so it is valid only as long
  // as that object lives.
  return shown;
}

void DescriptionPage::SetBottomText(std::string_view text, const Color& color) {
  bottomDescriptionText_->Show();
  bottomDescriptionText_->SetText(text);
  bottomDescriptionText_->SetColor(color);
}

void DescriptionPage::SetRarity(const EquipRarity& rarity) {
  Color tint = rarity.rarityColor;
  // 150 of 255 is an alpha of about 0.59. Only the local copy changes, so the rarity keeps its own
  // colour.
  tint.a = 150 / 255.0f;
  rarityBackground_->SetColor(tint);
  rarityBackground_->SetEnabled(rarity.rarityID != RarityId::kCommon);
}

void DescriptionPage::SetLocked(bool locked) { lockedIcon_->SetActive(locked); }

void DescriptionPage::SetIconScale(float scale) {
  // Both sides get the same length, so the background is square: with a side of 64, a scale of 1.5
  // gives 96 by 96.
  rarityBackground_->SetWidth(iconSide_ * scale);
  rarityBackground_->SetHeight(iconSide_ * scale);
}

void DescriptionPage::ShowEPChange(const EquipPtr& equip) {
  const MenuManager& menus = *MenuManager::Instance;
  if (!menus.currentCharacter || !menus.uiCharacter) return;
  // The UI character serves as a scratch copy: it is overwritten with the current character, then
  // puts the piece on, and the two totals are compared. Cloning anew each time keeps pieces tried
  // on earlier out of the result.
  menus.uiCharacter->ApplyClone(*menus.currentCharacter);
  menus.uiCharacter->EquipEquipment(equip);
  const EPDifferenceTypeInfo change =
      menus.GetEPDifference(menus.currentCharacter->totalExpeditionPoints, menus.uiCharacter->totalExpeditionPoints);
  // Leaves the bottom text hidden, as Display left it, when the piece changes nothing.
  if (change.difference == 0) return;
  SetBottomText(fmt::format("{:+} {}", change.difference, Localize("StatExpeditionPowerName")), change.color);
}

void DescriptionPage::ShowDismantling(const DismantleQuote& quote) {
  dismantleDescriptionPanel_->Show();
  dismantleCurrencyCostText_->SetText(std::to_string(quote.cost));
  dismantleCurrencyCostText_->SetColor(TextColor::Price(SaveFile::Instance->inventory.HasEnoughCurrency(quote.cost)));
  for (size_t cell = 0; cell < gainIcons_.size(); ++cell) {
    // Switches the whole cell through the icon's parent. With four cells and two gains, cells 0
    // and 1 show and cells 2 and 3 are hidden, which also clears gains of an earlier quote.
    gainIcons_[cell]->Owner().Parent()->SetActive(cell < quote.gains.size());
    if (cell >= quote.gains.size()) continue;
    const auto& [material, chance] = quote.gains[cell];
    gainIcons_[cell]->SetSprite(material->itemIcon);
    // The chance is a fraction, so 0.25 shows as 25%. Icons and chances share the index, so both
    // lists must have the same order and length.
    gainChances_[cell]->SetText(fmt::format("{}%", Extensions::ToRoundedCappedInt(chance * 100)));
  }
}

}  // namespace qm
