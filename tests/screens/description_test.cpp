/*
 * Opens the pages of the description panel on a mid-game save, presses their buttons and checks
 * what is sold, hired or ascended, how the buttons look and what the texts say. A sale goes
 * through OfferStackForSale, whose callbacks write to the fixture's own members, so a test sees
 * the amounts the panel asked for while the inventory stays untouched. The other pages are opened
 * directly with a character, skill or ability from the save and the databases. The text tests call
 * DescriptionTexts, partly over the whole real content.
 */
#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/perk_info.h"
#include "characters/definitions/skill_database.h"
#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "engine/core/number_format.h"
#include "engine/core/time.h"
#include "engine/input/input_event.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/text_color.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/gods_manager.h"
#include "guild/town/town_manager.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/item_database.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"
#include "screens/description/recruit_page.h"
#include "support/game_test.h"

namespace qm {
namespace {

class DescriptionPanel : public GameTest {
 protected:
  DescriptionPanel() { Play("fixture mid-game"); }

  static DescriptionMenu& Panel() { return *MenuManager::Instance->descriptionMenu; }
  static std::string TextOf(std::string_view path) { return FindObject(path).Require<Label>().Text(); }

  // The callbacks hold `this`, so the page must not be used after the fixture is gone.
  // isStillThere reads inStock when it is called, which lets a test take the stack away while the
  // page is open.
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
  // Half of 7 is rounded down to 3, and one more makes 4.
  Play("press description/half\npress description/more\nexpect text 4 / 7");
  // The price on screen must be the proceeds of the four chosen pieces, not of the whole stack.
  EXPECT_TRUE(ShowsText(std::to_string(GetSellingProceeds(*material, 4)) + " Vt"));
  Press("description/bottomButton");
  EXPECT_EQ(sales, std::vector{4});
  EXPECT_FALSE(Panel().IsShown());
}

TEST_F(DescriptionPanel, NeverSellsWhatIsLockedOrGone) {
  OfferStackForSale(2);
  // The sale is pressed between locking and unlocking. It must be refused with the page left open,
  // so the player can unlock and try again.
  Play("press description/lockButton\npress description/bottomButton\npress description/lockButton");
  EXPECT_TRUE(Panel().IsShown());
  // The item is unlocked by now, so its absence alone has to stop the sale. There is nothing left
  // to describe, hence the panel closes.
  inStock = false;
  Press("description/bottomButton");
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_TRUE(sales.empty());
}

TEST_F(DescriptionPanel, APageForgetsWhatTheLastOneCouldDo) {
  SaveFile& save = *SaveFile::Instance;
  save.characterRoster.resize(1);
  // One short of the price of 500: the first press must not hire. With exactly 500 the second one
  // does, and the balance ends at 0.
  save.inventory.currencyAmount = 499;
  int hires = 0;
  // The sale page and the hire page share the bottom button. If the sale's callback stayed behind,
  // pressing the button for the recruit would add to sales.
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

TEST_F(DescriptionPanel, ALockedSkillDoesNotAscendAndItsButtonLooksRefused) {
  // The skill page is opened as if from the character menu and acts on the current character, so
  // both are set before it is shown.
  MenuManager::Instance->currentMenuID = MenuId::kCharacterMenu;
  Character& hero = *(MenuManager::Instance->currentCharacter = SaveFile::Instance->characterRoster[0]);
  hero.SetSkillLevel("swords", Character::kTopSkillLevel);
  Panel().DisplaySkillDescription(*SkillDatabase::Instance->GetSkill("swords"));
  // Finds the button again for each reading, so the colours are those after the latest press.
  const auto colors = [] {
    return std::pair(FindObject("description/bottomAscendSkillButton").Require<Image>().GetColor(),
                     FindObject("description/bottomAscendSkillButton/label").Require<Label>().GetColor());
  };
  EXPECT_EQ(colors(), std::pair(ButtonColor::Yellow(), TextColor::White()));
  Play("press description/lockButton");
  EXPECT_EQ(colors(), std::pair(ButtonColor::Red(), TextColor::Red()));
  // The press on the refused button must neither ascend the skill nor close the page. After
  // unlocking, the same press does both.
  Play("press description/bottomAscendSkillButton");
  EXPECT_TRUE(Panel().IsShown());
  Play("press description/lockButton\npress description/bottomAscendSkillButton");
  EXPECT_EQ(hero.GetSkillAscendCount("swords"), 1);
  EXPECT_FALSE(Panel().IsShown());
}

TEST_F(DescriptionPanel, AscendAllLooksRefusedAndDoesNothingWhileNoSkillAtItsTopCouldAscend) {
  MenuManager::Instance->currentMenuID = MenuId::kCharacterMenu;
  Character& hero = *(MenuManager::Instance->currentCharacter = SaveFile::Instance->characterRoster[0]);
  // A reference to a field of the shared CharacterMaker, so the cap set by a case stays in force
  // until it is put back after the loop.
  int& mostAscendancy = CharacterMaker::Instance->MaxAscendency;
  const int unbounded = mostAscendancy;
  struct Case {
    const char* name;
    std::vector<std::string> atTop, locked;
    bool ascendancyFull;
    bool allowed;
    int ascended;  // skills that a press ascends
  };
  // In the third case two skills are at their top but one ascends: a lock holds back its own skill
  // and leaves the button allowed for the other.
  const Case cases[] = {
      {"one skill at its top", {"swords"}, {}, false, true, 1},
      {"the only one at its top is locked", {"swords"}, {"swords"}, false, false, 0},
      {"one locked and one open", {"swords", "dodge"}, {"swords"}, false, true, 1},
      {"every one at its top is locked", {"swords", "dodge"}, {"swords", "dodge"}, false, false, 0},
      {"the ascendancy is full", {"swords"}, {}, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ascends and locks are reset because the cases share one hero. Levels are not: dodge stays at
    // its top after the fourth case, which does no harm in the fifth, where nothing may ascend.
    hero.skillAscends = {};
    hero.skillLocks = c.locked;
    for (const std::string& skill : c.atTop) hero.SetSkillLevel(skill, Character::kTopSkillLevel);
    // Lowering the cap to the level the hero already has makes the ascendancy full without raising
    // the hero. It has to follow the reset above, since the level is read from the hero as it is
    // now.
    mostAscendancy = c.ascendancyFull ? hero.GetAscendancyLevel() : unbounded;
    // The menu is opened after the case is set up, so the button's colours are drawn from the new
    // state.
    Play("menu CharacterMenu\npress sheet/tab[1]");
    const auto colors = std::pair(FindObject("ascendAll").Require<Image>().GetColor(),
                                  FindObject("ascendAll/label").Require<Label>().GetColor());
    EXPECT_EQ(colors, c.allowed ? std::pair(ButtonColor::Green(), TextColor::White())
                                : std::pair(ButtonColor::Red(), TextColor::Red()));

    // The speakers count over the whole test, so the number before the press is subtracted.
    const int ascends = platform.speakers.TimesPlayed("ascend");
    Play("press ascendAll");
    int ascended = 0;
    // Adds 1 for each skill that has ascended, however often.
    for (const std::string& skill : c.atTop) ascended += hero.GetSkillAscendCount(skill) > 0;
    EXPECT_EQ(ascended, c.ascended);
    EXPECT_EQ(platform.speakers.TimesPlayed("ascend") - ascends, c.allowed ? 1 : 0);
  }
  mostAscendancy = unbounded;
}

TEST_F(DescriptionPanel, AHeldArrowStepsFromTheNextFrameSoonerEachTimeInTheGamesTime) {
  OfferStackForSale(50);
  Press("description/one");
  const auto quantity = [this] { return std::stoi(TextOf("description/quantityText")); };
  const auto framesToNextStep = [&] {
    const int from = quantity();
    int frames = 0;
    // The limit of 600 frames ends the wait if the quantity has stopped changing, so a failure
    // does not hang the test.
    for (; quantity() == from && frames < 600; ++frames) Step();
    return frames;
  };
  /// Frames until a timer of so many seconds runs out, counted down by so much game time a frame.
  const auto framesOf = [this](float seconds, float scale) {
    int frames = 0;
    for (float timer = seconds; timer > 0; ++frames) timer -= platform.frameSeconds * scale;
    return frames;
  };

  // The pointer is put on the button first; the raw mouse event then holds it down over many
  // frames, with no release until it is sent below.
  Play("hover description/more");
  platform.Send(MouseButtonEvent{MouseButton::Left, true});
  Step();
  EXPECT_EQ(quantity(), 1) << "a press only takes hold";
  Step();
  EXPECT_EQ(quantity(), 2) << "the first step comes on the next frame";
  // Each wait is 0.005 s shorter than the one before, starting from 0.2 s, so the fourth, measured
  // below, is 0.18 s.
  for (const float interval : {0.195f, 0.19f, 0.185f}) EXPECT_EQ(framesToNextStep(), framesOf(interval, 1));
  Time::SetScale(2);
  EXPECT_EQ(framesToNextStep(), framesOf(0.18f, 2)) << "the steps follow the game's time";
  // The scale is shared by the whole game, so it goes back to 1 before the release and the taps
  // are checked.
  Time::SetScale(1);
  const int held = quantity();
  platform.Send(MouseButtonEvent{MouseButton::Left, false});
  Step();
  EXPECT_EQ(quantity(), held) << "letting go takes no step of its own";

  Press("description/more");
  EXPECT_EQ(quantity(), held + 1) << "a tap steps once";
  // A hold of 0.1 s is shorter than the first wait of 0.195 s, so it takes the first step and no
  // second one.
  Play("hold description/more 0.1");
  EXPECT_EQ(quantity(), held + 2) << "and a new hold starts again at 0.2 s";
}

TEST_F(DescriptionPanel, TextsKeepTheirSignsSpacesAndLineBreaks) {
  const Character& hero = *SaveFile::Instance->characterRoster[0];
  const AbilityDatabase& abilities = *AbilityDatabase::Instance;
  const std::string skill = DescriptionTexts::GetSkillDescription(*SkillDatabase::Instance->skillDatabaseList.at(1));
  const std::string upgrade =
      DescriptionTexts::GetLocationUpgradeDescription(*TownManager::Instance->GetLocation("tavern"));
  struct Case {
    std::string text;
    std::string expected;
  };
  const AbilityInfo& gather = abilities.GetAbility("gather");
  // Where a text is cut to its first or last characters, finding the expected string amounts to
  // comparing it, so those cases pin line breaks at the very start and end. The delay for this
  // hero is followed by the base delay in brackets, with at most one decimal.
  const Case cases[] = {
      {DescriptionTexts::GetAbilityDescription(gather, hero), "x</size>40 )"},
      {DescriptionTexts::GetAbilityDescription(gather, hero),
       fmt::format("{} seconds ({})", FormatNumber(gather.GetDelay(hero), "0.#"),
                   FormatNumber(gather.GetBaseDelay(hero), "0.#"))},
      {DescriptionTexts::GetAbilityDescription(abilities.GetAbility("lifeswork"), hero), "x</size>1 )"},
      {DescriptionTexts::GetAscendancyDescription(hero).substr(0, 2), "\n\n"},
      {std::string(1, DescriptionTexts::GetAscendancyDescription(hero).back()), "\n"},
      {std::string(1, skill.back()), "\n"},
      {upgrade.substr(0, 1), "\n"},
      {std::string(1, upgrade.back()), "\n"},
  };
  for (const Case& c : cases) EXPECT_NE(c.text.find(c.expected), std::string::npos) << c.text;

  Panel().ShowAscendancyDescription(hero);
  // The whole text goes into the lower label with its outer line breaks kept, and the upper label
  // is emptied so that nothing of an earlier page remains.
  EXPECT_EQ(TextOf("description/bottomDescriptionText"), DescriptionTexts::GetAscendancyDescription(hero));
  EXPECT_EQ(TextOf("description/descriptionText"), "");
}

TEST_F(DescriptionPanel, ANameOpensItsPageInTheLettersOfTheRest) {
  const EquipPtr piece =
      EquipMaker::Instance->GenerateGenericSpecificEquip(*ItemDatabase::Instance->GetEquipItemInfo("sword1"));
  EXPECT_TRUE(
      DescriptionTexts::GetEquipDescription(*piece, InventoryMode::Sell).starts_with(piece->GetDisplayName() + "\n"));
  // A gamble must not give the piece away, so question marks take the place of its name.
  EXPECT_TRUE(DescriptionTexts::GetGambleEquipDescription(*piece).starts_with("????????\n"));
  OfferStackForSale(1);
  EXPECT_TRUE(TextOf("description/descriptionText").starts_with(material->GetName() + "\n\n"));
}

TEST_F(DescriptionPanel, ARecruitCellPicksOutATopSkillAndTitlesTheRateItIsLearntAt) {
  // Opening the page creates its skill cells. The first one is then fed made-up values directly,
  // so the recruit's own skills do not matter.
  Panel().DisplayCharacterDescription(*SaveFile::Instance->characterRoster[0], 1, [] {});
  auto& cell = FindObject("description/characterDescriptionSkills[0]").Require<CharacterDescriptionSkillDisplay>();
  // Searches below this cell and not from the root, since other cells may hold labels of the same
  // names.
  const auto label = [&cell](std::string_view name) -> Label& { return cell.Owner().Find(name)->Require<Label>(); };
  // The bonus is shown for a top skill and when it is not 0: a bonus of 3 on an ordinary skill
  // stays blank. A rate of 0.25 reads +25%, -0.1 reads -10%, and 0 leaves out both number and
  // title.
  const struct {
    bool top;
    int bonus;
    float rate;
    std::string bonusShown, rateShown;
  } cases[] = {
      {true, 3, 0.25f, "3", "+25%"}, {true, 0, -0.1f, "", "-10%"}, {false, 3, 0, "", ""}, {false, 0, 0.5f, "", "+50%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("top {} bonus {} rate {}", c.top, c.bonus, c.rate));
    cell.UpdateDisplay({}, c.top, 10, c.bonus, c.rate);
    EXPECT_EQ(label("skillLevelBonusText").Text(), c.bonusShown);
    EXPECT_EQ(label("skillLevelText").GetColor(), c.top ? TextColor::Yellow() : TextColor::Cyan());
    EXPECT_EQ(cell.Owner().Find("skillIcon")->Require<Image>().GetColor(),
              c.top ? TextColor::Yellow() : Color::White());
    EXPECT_EQ(label("bonusExpNumberText").Text(), c.rateShown);
    EXPECT_EQ(label("bonusExpTitleText").IsShown(), c.rate != 0);
    // Without a rate the title is hidden and the number empty, so their colours mean nothing.
    if (c.rate == 0) continue;
    for (const char* name : {"bonusExpNumberText", "bonusExpTitleText"}) {
      EXPECT_EQ(label(name).GetColor(), c.rate > 0 ? TextColor::Green() : TextColor::Red()) << name;
    }
  }
}

TEST_F(DescriptionPanel, EveryTextOfTheRealContentIsFilledIn) {
  const Character& hero = *SaveFile::Instance->characterRoster[0];
  // A placeholder that was not filled in leaves its opening brace in the text. For the same reason
  // no real text may contain a literal "{".
  const auto check = [](const std::string& text) { EXPECT_EQ(text.find('{'), text.npos) << text; };
  for (const AbilityInfo* ability : AbilityDatabase::Instance->abilityDatabaseList) {
    check(DescriptionTexts::GetAbilityDescription(*ability, hero));
  }
  for (const EquipItemInfo* info : ItemDatabase::Instance->equipItemDatabaseList) {
    const EquipPtr piece = EquipMaker::Instance->GenerateNewEquipFromSpecificEquip(*info, true);
    check(DescriptionTexts::GetEquipDescription(*piece, InventoryMode::Sell));
    // The name must be missing from the whole gamble text, not just from its first line.
    EXPECT_EQ(DescriptionTexts::GetGambleEquipDescription(*piece).find(piece->GetDisplayName()), std::string::npos);
  }
  for (const PerkInfo* perk : SkillDatabase::Instance->perkDatabaseList) {
    check(DescriptionTexts::GetPerkDescription(*perk, &hero));
  }
  for (const GodAbilityInfo* ability : GodsManager::Instance->godAbilityDatabaseList) {
    check(DescriptionTexts::GetGodAbilityDescription(*ability));
    // Gods are reached through their abilities, so a god with several abilities is checked several
    // times, and one without any is not covered here.
    check(DescriptionTexts::GetGodDescription(*ability->god));
  }
}

}  // namespace
}  // namespace qm
