/*
 * Plays the equipment and upgrade screens with a well supplied late-game guild and checks what
 * they do to the pieces, the purse and the materials. A test usually makes a sword, gives it to
 * the first member of the roster and works on it through the anvil's buttons; the pointer it keeps
 * still refers to that piece, so results can be read from it directly. The equip-best tests run
 * either the pass itself or the button that starts it. The last test measures the dialogs at the
 * largest interface.
 */
#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/stat_database.h"
#include "engine/render/text/rich_text.h"
#include "engine/scene/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "frame/menu_manager.h"
#include "guild/guild_manager.h"
#include "items/equip_best.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/equip_upgrades.h"
#include "items/item_database.h"
#include "items/ui/equipment/equipment_menu.h"
#include "items/ui/upgrading/upgrading_equipment_menu.h"
#include "save/save_file.h"
#include "screens/description/description_texts.h"
#include "support/game_test.h"
#include "support/scripted_random.h"

namespace qm {
namespace {

class GearScreensTest : public GameTest {
 protected:
  GearScreensTest() { Play("fixture late-game\nfixture rich\nfixture materials"); }

  static Inventory& Store() { return SaveFile::Instance->inventory; }
  static Character& Master() { return *SaveFile::Instance->characterRoster.front(); }
  // Builds the plain first-tier sword and puts the given bonuses in place of its own, so that a
  // test knows each stat and roll exactly.
  static EquipPtr Sword(std::vector<StatBonusOnItem> bonuses = {}) {
    EquipPtr sword =
        EquipMaker::Instance->GenerateGenericSpecificEquip(*ItemDatabase::Instance->GetEquipItemInfo("sword1"));
    sword->bonusStatsOnEquip = std::move(bonuses);
    return sword;
  }
  // The anvil works on what the member wears, so the piece must be equipped before the menu opens.
  // A sword goes into slot 0, which is the slot pressed.
  void LayOnAnvil(const EquipPtr& piece) {
    Master().EquipEquipment(piece);
    Play("menu UpgradeEquipmentMenu\npress forge/slot[0]");
  }
};

TEST_F(GearScreensTest, EquipBestByAStatTakesTheFirstOfTheHighestAmongAllowedTypes) {
  const EquipPtr worn = Sword({{"lifesteal", 0.6f}});
  const EquipPtr first = Sword({{"lifesteal", 1.5f}});
  const EquipPtr second = Sword({{"lifesteal", 1.5f}});
  // Equal tiers make the lifesteal roll the only difference between the three, so 1.5 beats the
  // worn 0.6 and the two best are tied.
  for (const EquipPtr& sword : {worn, first, second}) sword->tier = 13;
  Master().EquipEquipment(worn);
  Master().wearBestStats[0] = "lifesteal";
  Store().itemInventory = {Sword(), first, second};
  Character scratch;

  // With no type allowed there is nothing to choose from, and the pass reports that it changed
  // nothing.
  Master().wearBestEquipTypes.clear();
  EXPECT_FALSE(RunEquipBestPass(Master(), Store(), scratch));
  Master().ResetEquipBestEquipTypes();
  EXPECT_TRUE(RunEquipBestPass(Master(), Store(), scratch));
  EXPECT_EQ(Master().equippedEquipment[0], first);
  // The pieces change places: the old sword goes to the end of the storehouse and the new one
  // leaves it.
  EXPECT_EQ(Store().itemInventory.back(), worn);
  EXPECT_EQ(Store().GetIndexOf(*first), -1);
  EXPECT_FALSE(RunEquipBestPass(Master(), Store(), scratch)) << "an equal piece is no reason to swap";
}

TEST_F(GearScreensTest, EquipBestLeavesNoSingleSwapThatGainsPointsAndIsRefusedByAFullStorehouse) {
  // A stat name that the game does not know must not stop the search for the other slots.
  Master().wearBestStats[2] = "a stat of another version";
  // The search may take more than one frame, so the script waits until its panel is hidden before
  // the result is judged.
  Play("menu EquipmentMenu\npress equipment/removeAll\npress equipment/equipBest\nuntil hidden calculatingPanel");
  for (const ItemPtr& item : Store().itemInventory) {
    const EquipPtr piece = AsEquip(item);
    if (piece->GetEquipSlot() == EquipSlot::Utility || !piece->MeetsRequirementsToEquip(Master())) continue;
    Character trial;
    // The mark is set before the copy is made, so that the trial is already treated as a clone
    // while it takes over the master's state.
    trial.isEPClone = true;
    trial.ApplyClone(Master());
    // One piece at a time is tried on a fresh copy. That proves that no single exchange is better,
    // not that the whole combination is the best possible.
    trial.EquipEquipment(piece);
    EXPECT_LE(trial.totalExpeditionPoints, Master().totalExpeditionPoints) << piece->itemID;
  }

  Press("equipment/removeAll");
  while (Store().GetTotalAmountOfItems() < 1000) Store().AddItem(Sword());
  Press("equipment/equipBest");
  EXPECT_TRUE(Master().IsUsingFists());
}

TEST_F(GearScreensTest, TheRulesPanelEditsOneSlotOrAllAndClosesLayerByLayer) {
  Play("menu EquipmentMenu\npress equipment/rules\npress equipBestPanel/type[0]\npress sought[3]\npress choice[1]");
  EXPECT_FALSE(Master().HasEquipTypeInEquipBestSettings(SubItemType::Sword));
  // There are eight slots. Changing the fourth leaves seven on "expeditionpower", and a choice
  // made for all slots then gives the eight the same stat.
  EXPECT_EQ(std::ranges::count(Master().wearBestStats, "expeditionpower"), 7);
  EXPECT_NE(Master().wearBestStats[3], "expeditionpower");
  Play("press done\npress allSlots\npress choice[2]");
  EXPECT_EQ(std::ranges::count(Master().wearBestStats, Master().wearBestStats[3]), 8);

  // Going back closes only the topmost layer: first the stat panel, then the rules, and the
  // equipment menu stays open below.
  MenuManager::Instance->GoBack();
  Play("expect hidden equipBestSettingStatPanel\nexpect visible equipBestPanel");
  MenuManager::Instance->GoBack();
  Play("expect hidden equipBestPanel\nexpect menu EquipmentMenu");
}

TEST_F(GearScreensTest, TheUniqueEffectsPageOfAMemberWithoutAUniquePieceIsEmpty) {
  Play("menu EquipmentMenu\npress equipment/removeAll\npress equipment/tabs/unique");
  EXPECT_EQ(FindObject("equipment/statsUniqueEffectsText").Require<Label>().Text(), "");
}

TEST_F(GearScreensTest, APieceWithoutASavedTierRisesFromTheTierOfItsKind) {
  const EquipPtr sword = Sword();
  sword->itemID = "sword7";
  // Tier 0 stands for a save without a tier, so the piece has to take 7 from its kind. Counting up
  // from 0 would make it tier 1.
  sword->tier = 0;
  const std::string material = sword->GetEquipInfo().GetUpgradeMaterial()->itemID;
  // Material and price are noted before the upgrade, because afterwards the sword is another kind
  // with other costs.
  const int64_t purseAfter = Store().currencyAmount - static_cast<int64_t>(sword->GetUpgradeCostModifier() * 1000);
  LayOnAnvil(sword);
  Press("forge/tier");
  EXPECT_EQ(sword->itemID, "sword8");
  EXPECT_EQ(sword->tier, 8);
  EXPECT_EQ(Store().GetTotalAmountOfMaterial(material), 95);
  EXPECT_EQ(Store().currencyAmount, purseAfter);
}

TEST_F(GearScreensTest, ImpossibleUpgradesCostNothing) {
  // Nothing about this sword can be improved: kind, tier, rarity and plus level are at their ends,
  // and its one bonus has the perfect roll of 1.5. The buttons with index 1 point to a second
  // bonus it does not have.
  const EquipPtr sword = Sword({{"lifesteal", 1.5f}});
  sword->itemID = "sword13";
  sword->tier = 13;
  sword->rarityID = "legendary";
  sword->plusModifier = 10;
  LayOnAnvil(sword);
  const int64_t purse = Store().currencyAmount;
  for (const char* action : {"tier", "rarity", "plus", "rerollAll", "reroll[1]", "choose[1]"})
    Press(Concat("forge/", action));
  EXPECT_EQ(Store().currencyAmount, purse);
  Play("expect hidden chooseSpecificModPanel");
}

TEST_F(GearScreensTest, ADrawEqualToTheChanceIsAPerfectRoll) {
  const EquipPtr sword = Sword({{"lifesteal", 0.5f}, {"meleeattack", 0.7f}});
  LayOnAnvil(sword);
  // The dice are scripted after the anvil is ready, so opening the menu uses up none of the draws.
  // Each is exactly the chance of a perfect roll, which fails if the comparison is "less than"
  // instead of "at most".
  const ScriptedRandom dice(std::vector<float>(8, 5 * 0.02f));
  FindObject("forge/rerollAll").Require<Button>().Click();
  EXPECT_TRUE(sword->AreBonusStatRollsPerfect());
}

TEST_F(GearScreensTest, AChosenStatIsTestedAgainstItsWholePriceAndThePanelDoesNotOutliveTheVisit) {
  const EquipPtr sword = Sword({{"meleeattack", 1}});
  LayOnAnvil(sword);
  Press("forge/choose[0]");
  // The panel was opened with a full purse, and the money is lowered only now, one short of the
  // price. The test must therefore be made again at the moment of choosing, and neither the stat
  // nor the acorns may change.
  Store().currencyAmount = EquipUpgrades::kSpecificModsCost - 1;
  Press("forge/choice[1]");
  EXPECT_EQ(sword->bonusStatsOnEquip[0].statID, "meleeattack");
  EXPECT_EQ(Store().GetTotalAmountOfMaterial("goldenacorn"), 100);
  Play("menu HomeMenu\nmenu UpgradeEquipmentMenu\nexpect hidden chooseSpecificModPanel");
}

TEST_F(GearScreensTest, TheAnvilShowsThePiecesDescriptionAndFlashesOnlyTheBonusesThatChanged) {
  const EquipPtr sword = Sword({{"meleeattack", 1}, {"lifesteal", 1}});
  LayOnAnvil(sword);
  const auto text = [&](std::string_view name) { return FindObject(Concat("forge/", name)).Require<Label>().Text(); };
  const Animator& flash = FindObject("forge/equipmentInfoUpgradeText").Require<Animator>();
  EXPECT_EQ(text("equipmentInfoText"), DescriptionTexts::GetEquipDescription(*sword, InventoryMode::Sell));
  EXPECT_NE(flash.CurrentState(), "upgrade");

  Press("forge/reroll[1]");
  EXPECT_EQ(flash.CurrentState(), "upgrade");
  EXPECT_EQ(text("equipmentInfoText"), DescriptionTexts::GetEquipDescription(*sword, InventoryMode::Sell))
      << "the description shows the new stat";
  const std::string shown = text("equipmentInfoUpgradeText");
  EXPECT_EQ(shown, DescriptionTexts::GetEquipDescriptionBonus(*sword, 1, false));
  const std::string second = sword->bonusStatsOnEquip[1].GetStatInfo().GetName();
  const std::string first = sword->bonusStatsOnEquip[0].GetStatInfo().GetName();
  // Text before this tag is invisible. What follows must name the second bonus and not the first,
  // since only slot 1 was rerolled.
  EXPECT_NE(shown.find("<alpha=#FF>"), std::string::npos);
  EXPECT_NE(shown.substr(shown.find("<alpha=#FF>")).find(second), std::string::npos) << "the second bonus, drawn anew";
  EXPECT_EQ(shown.substr(shown.find("<alpha=#FF>")).find(first), std::string::npos) << "the first stays unseen";

  Press("forge/rerollAll");
  EXPECT_EQ(text("equipmentInfoUpgradeText"), DescriptionTexts::GetEquipDescriptionBonus(*sword, 0, true));
}

// The flash is laid over the description, so it must have the same words and line breaks or the
// glowing bonus would not cover its own line. Text that should not glow is kept and made
// transparent.
TEST_F(GearScreensTest, TheFlashHoldsTheDescriptionsLinesUnseenAndShowsOnlyTheChosenBonuses) {
  const EquipPtr sword = Sword({{"meleeattack", 1}, {"lifesteal", 1}, {"magicfind", 1}});
  const std::string description = DescriptionTexts::GetEquipDescription(*sword, InventoryMode::Sell);
  const auto linesOf = [](std::string_view text) { return static_cast<int>(std::ranges::count(text, '\n')) + 1; };
  // Returns one string for each line with its visible characters, so a fully transparent line
  // becomes an empty string and still holds its place. The narrowing to char is enough for plain
  // ASCII text.
  const auto seen = [](std::string_view text) {
    std::vector<std::string> lines;
    for (const StyledCharacter& glyph : ParseRichText(text)) {
      if (lines.empty() || glyph.code == U'\n') lines.emplace_back();
      if (glyph.code != U'\n' && glyph.alpha > 0) lines.back() += static_cast<char>(glyph.code);
    }
    return lines;
  };
  const auto bonusLine = [&](int slot) { return seen(description)[linesOf(description) - 4 + slot]; };

  const std::string second = DescriptionTexts::GetEquipDescriptionBonus(*sword, 1, false);
  EXPECT_EQ(linesOf(second), linesOf(description) - 1) << "every line but the price";
  EXPECT_EQ(StripRichText(second), StripRichText(description.substr(0, description.rfind('\n'))))
      << "the same words, so the same wrapping";
  std::vector<std::string> expected(linesOf(second));
  // The overlay lacks the price line, so its last three lines are the bonuses and the second from
  // the end belongs to slot 1.
  expected[expected.size() - 2] = bonusLine(1);
  EXPECT_EQ(seen(second), expected);

  const std::string all = DescriptionTexts::GetEquipDescriptionBonus(*sword, 0, true);
  for (int slot = 0; slot < 3; ++slot) expected[expected.size() - 3 + slot] = bonusLine(slot);
  EXPECT_EQ(seen(all), expected);
}

// A larger interface makes the rules dialogs grow, while the purse and the overview's button stay in front of them.
class GearAtTheLargestInterface : public GameAtTheLargestInterface {};

TEST_F(GearAtTheLargestInterface, NoControlOfTheRulesDialogsLiesUnderThePurseOrTheMenuButton) {
  Play("fixture late-game\nmenu EquipmentMenu");
  Character& master = *SaveFile::Instance->characterRoster.front();
  const auto rectOf = [](Object& object) { return object.Require<Widget>().ScreenRect(); };
  // The purse and the button are looked up at each call, since a new window size moves them. An
  // empty list fails at once, because the loop would otherwise pass without having checked a
  // control; the assertion leaves only this lambda, and the test goes on.
  const auto expectClearAndPressable = [&](const std::string& where, std::vector<Object*> controls) {
    ASSERT_FALSE(controls.empty()) << where;
    const Rect purse = rectOf(FindObject("currency"));
    const Rect menu = rectOf(FindObject("overview/mainButton"));
    for (Object* control : controls) {
      const Rect box = rectOf(*control);
      EXPECT_TRUE(box.Intersection(purse).IsEmpty() && box.Intersection(menu).IsEmpty()) << where << control->Name();
      const Widget* pressed = UiSystem::Current().Tree().WidgetAt(box.Center());
      EXPECT_TRUE(pressed && pressed->Owner().IsInside(*control)) << where << control->Name();
    }
  };
  // Each window at the largest interface it shows: x1.2 on the wide ones, x1 on the smallest.
  for (const char* window : {"1920x1080", "1280x720", "800x600"}) {
    Play(fmt::format("size {}\npress equipment/rules\nwait 0.5", window));
    std::vector<Object*> controls = FindObjects("equipBestPanel/type");
    for (const char* name : {"allTypes", "noTypes", "allSlots", "resetStats", "close", "reset", "run"}) {
      controls.push_back(&FindObject(fmt::format("equipBestPanel/{}", name)));
    }
    expectClearAndPressable(fmt::format("{} rules: ", window), controls);
    // Pressing the buttons confirms what the rectangles suggest. The types are then allowed again,
    // so that the next window starts from the same rules.
    Play("press equipBestPanel/noTypes");
    EXPECT_TRUE(master.wearBestEquipTypes.empty()) << window;
    Play("press equipBestPanel/allTypes\npress equipBestPanel/sought[0]\nwait 0.5");
    controls = FindObjects("equipBestSettingStatPanel/choice");
    controls.push_back(&FindObject("equipBestSettingStatPanel/done"));
    expectClearAndPressable(fmt::format("{} stats: ", window), controls);
    // Both dialogs are closed, or the next pass could not open the rules from the equipment menu.
    Play("press equipBestSettingStatPanel/done\npress equipBestPanel/close");
  }
}

}  // namespace
}  // namespace qm
