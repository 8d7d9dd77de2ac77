#include "characters/character.h"
#include "characters/definitions/perk_info.h"
#include "characters/definitions/skill_database.h"
#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/gods_manager.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/item_database.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"
#include "support/game_test.h"

namespace qm {
namespace {

class DescriptionPanel : public GameTest {
 protected:
  DescriptionPanel() { Play("fixture mid-game"); }

  static DescriptionMenu& Panel() { return *MenuManager::Instance->descriptionMenu; }

  void OfferStackForSale(int size) {
    Panel().GetDescriptionOfItem(material, InventoryMode::Sell,
                                 {.quantity = size,
                                  .act = [this](int amount) { sales.push_back(amount); },
                                  .toggleLock = [this] { material->ToggleLockItem(); },
                                  .isStillThere = [this] { return inStock; }});
  }

  const ItemPtr material = std::make_shared<ItemObject>("ore1");
  std::vector<int> sales;
  bool inStock = true;
};

TEST_F(DescriptionPanel, SellsTheChosenShareOfAStackAtThePriceItPromised) {
  OfferStackForSale(7);
  Play("press description/half\npress description/more\nexpect text 4 / 7");
  EXPECT_TRUE(ShowsText(std::to_string(GetSellingProceeds(*material, 4)) + " Vt"));
  Press("description/bottomButton");
  EXPECT_EQ(sales, std::vector{4});
  EXPECT_FALSE(Panel().IsShown());
}

TEST_F(DescriptionPanel, NeverSellsWhatIsLockedOrGone) {
  OfferStackForSale(2);
  Play("press description/lockButton\npress description/bottomButton\npress description/lockButton");
  EXPECT_TRUE(Panel().IsShown());
  inStock = false;
  Press("description/bottomButton");
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_TRUE(sales.empty());
}

TEST_F(DescriptionPanel, APageForgetsWhatTheLastOneCouldDo) {
  SaveFile& save = *SaveFile::Instance;
  save.characterRoster.resize(1);
  save.inventory.currencyAmount = 499;
  int hires = 0;
  OfferStackForSale(2);
  Panel().ActivateMenu(false);
  Panel().DisplayCharacterDescription(*save.characterRoster[0], 500, [&] { ++hires; });
  Press("description/bottomButton");
  EXPECT_EQ(hires, 0);
  save.inventory.currencyAmount = 500;
  Press("description/bottomButton");
  EXPECT_EQ(hires, 1);
  EXPECT_EQ(save.inventory.currencyAmount, 0);
  EXPECT_TRUE(sales.empty());
}

TEST_F(DescriptionPanel, ALockedSkillDoesNotAscend) {
  MenuManager::Instance->currentMenuID = MenuId::kCharacterMenu;
  Character& hero = *(MenuManager::Instance->currentCharacter = SaveFile::Instance->characterRoster[0]);
  hero.SetSkillLevel("swords", Character::kTopSkillLevel);
  Panel().DisplaySkillDescription(*SkillDatabase::Instance->GetSkill("swords"));
  Play("press description/lockButton\npress description/bottomAscendSkillButton");
  EXPECT_TRUE(Panel().IsShown());
  Play("press description/lockButton\npress description/bottomAscendSkillButton");
  EXPECT_EQ(hero.GetSkillAscendCount("swords"), 1);
  EXPECT_FALSE(Panel().IsShown());
}

TEST_F(DescriptionPanel, EveryTextOfTheRealContentIsFilledIn) {
  const Character& hero = *SaveFile::Instance->characterRoster[0];
  const auto check = [](const std::string& text) { EXPECT_EQ(text.find('{'), text.npos) << text; };
  for (const AbilityInfo* ability : AbilityDatabase::Instance->abilityDatabaseList) {
    check(DescriptionTexts::GetAbilityDescription(*ability, hero));
  }
  for (const EquipItemInfo* info : ItemDatabase::Instance->equipItemDatabaseList) {
    const EquipPtr piece = EquipMaker::Instance->GenerateNewEquipFromSpecificEquip(*info, true);
    check(DescriptionTexts::GetEquipDescription(*piece, InventoryMode::Sell));
    EXPECT_EQ(DescriptionTexts::GetGambleEquipDescription(*piece).find(piece->GetDisplayName()), std::string::npos);
  }
  for (const PerkInfo* perk : SkillDatabase::Instance->perkDatabaseList) {
    check(DescriptionTexts::GetPerkDescription(*perk, &hero));
  }
  for (const GodAbilityInfo* ability : GodsManager::Instance->godAbilityDatabaseList) {
    check(DescriptionTexts::GetGodAbilityDescription(*ability));
    check(DescriptionTexts::GetGodDescription(*ability->god));
  }
}

}  // namespace
}  // namespace qm
