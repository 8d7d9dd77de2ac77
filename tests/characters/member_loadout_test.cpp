/*
 * Plays the screens for a member's sheet, perks and abilities through scripts, and checks what
 * they leave in the save. Play takes one command per line, such as opening a menu, pressing an
 * object by its path or expecting a text. The tests change the save between scripts through
 * Master(), so the order counts: a screen can bring the data up to date when it opens. The last
 * test calls a plain function and needs no game.
 */
#include <set>

#include "characters/character.h"
#include "characters/definitions/skill_database.h"
#include "characters/definitions/skill_info.h"
#include "characters/ui/stat_texts.h"
#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "dungeons/expeditions/expedition.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/notifications/notification_manager.h"
#include "frame/tinted_text.h"
#include "items/equip_item_object.h"
#include "save/save_file.h"
#include "screens/abilities/ability_menu_button.h"
#include "support/game_test.h"

namespace qm {
namespace {

// Loads the mid-game save in the constructor. GoogleTest builds a new fixture for each test, so
// what one test does to the roster is not carried into the next.
class MemberLoadoutTest : public GameTest {
 protected:
  MemberLoadoutTest() { Play("fixture mid-game"); }

  // Gives the live character at the front of the roster, so changes made through it are seen by
  // the screens. The roster must not be empty.
  static Character& Master() { return *SaveFile::Instance->characterRoster.front(); }
};

TEST_F(MemberLoadoutTest, LettingTheLastOfAnExpeditionGoCallsItOffAndReturnsTheirEquipment) {
  SaveFile& save = *SaveFile::Instance;
  // Both handles are copies, so the member and the expedition can still be examined once the save
  // has dropped them.
  const CharacterPtr leaver = save.characterRoster.back();
  const auto expedition = save.expeditions.at(0);
  // The leaver is the whole party, as 0 marks an empty place. The expedition keeps its
  // notification id as text while the platform files it under the number 7, so calling it off has
  // to match the two.
  expedition->partyCharacterIDs = {leaver->characterID, 0, 0};
  platform.notifications.scheduled[7] = {};
  expedition->notificationID = "7";
  save.partyLoadouts[2].characterIDs[1] = leaver->characterID;

  // The sheet opens on the first member, and stepping back from there wraps round to the last, who
  // is the leaver.
  Play("menu CharacterMenu\npress sheet/previousMember\npress sheet/letGo\npress sheet/yes\nexpect menu RosterMenu");
  EXPECT_FALSE(Contains(save.characterRoster, leaver));
  EXPECT_FALSE(Contains(save.expeditions, expedition));
  EXPECT_FALSE(platform.notifications.scheduled.contains(7));
  EXPECT_EQ(save.partyLoadouts[2].characterIDs[1], 0);
  for (const EquipPtr& worn : leaver->equippedEquipment) EXPECT_GE(save.inventory.GetIndexOf(*worn), 0);
}

TEST_F(MemberLoadoutTest, TheMainCharacterCannotBeLetGoAndNotesStayWithTheirMember) {
  // This copy of the list is what the roster is compared with at the end; a reference would
  // compare the roster with itself.
  const auto roster = SaveFile::Instance->characterRoster;
  // The notes are not confirmed by a button: moving on to the next member has to be enough to keep
  // them with the member they were typed for.
  Play("menu CharacterMenu\npress sheet/tab[5]\npress sheet/notes\ntype Fond of cheese\npress sheet/nextMember");
  EXPECT_EQ(Master().characterNotes, "Fond of cheese");
  EXPECT_EQ(roster[1]->characterNotes, "");
  Play("press sheet/previousMember\npress sheet/letGo\npress sheet/yes\nexpect visible cutscene");
  EXPECT_EQ(SaveFile::Instance->characterRoster, roster);
}

TEST_F(MemberLoadoutTest, TheSheetWritesPlainApostrophesAndSetsTheOverallLevelApart) {
  const Character& master = Master();
  // Both the curly apostrophe and the replacement character have to come out as a plain
  // apostrophe. The check looks at the end of the label, which leaves room for other text before
  // the description.
  Localization::Current().Override("RaceDesc" + master.Race().raceID, "It\u2019s old\uFFFDs lore, it's said.");
  Play("menu CharacterMenu\npress sheet/tab[0]");
  const std::string description = FindObject("sheet/raceInfoDescription").Require<Label>().Text();
  EXPECT_TRUE(description.ends_with("It's old's lore, it's said.")) << description;

  Play("press sheet/tab[1]");
  // Entry 0 of the database is the overall level, which has its own row with two spaces and no
  // "Lv". Entry 1 is therefore the first one in the list of skills.
  const SkillInfo& overall = *SkillDatabase::Instance->skillDatabaseList.at(0);
  const SkillInfo& first = *SkillDatabase::Instance->skillDatabaseList.at(1);
  const std::pair<Object*, std::string> rows[] = {
      {&FindObject("sheet/overall"), fmt::format("{}  {}", overall.GetName(), master.GetOverallLevel())},
      {FindObjects("sheet/skills/skill").at(0),
       fmt::format("{} Lv {}", first.GetName(), master.GetSkillLevel(first.skillID))},
  };
  for (const auto& [row, text] : rows) EXPECT_EQ(row->Find("skillNameText")->Require<Label>().Text(), text);
}

TEST_F(MemberLoadoutTest, APerkNeedsItsSkillAndAnOpenSlotAndIsLabelledWithItsOwnSkill) {
  // With every other skill at 1, swords at 45 decides which perks can be taken: perk[1] needs 40,
  // and perk[2] is out of reach.
  for (const SkillInfo* skill : SkillDatabase::Instance->trainableSkills) Master().SetSkillLevel(skill->skillID, 1);
  Master().SetSkillLevel("swords", 45);
  Master().equippedPerkIDs.assign(Character::kPerkSlotCount, "none");
  Play("menu PerksMenu");
  // Set after the menu is up, because opening it works the level out afresh. At 39 the second
  // slot, which opens at 40, is still shut.
  Master().SetSkillLevel("level", 39);
  // The perk goes into slot 0, and then another category is opened before the slot is pressed
  // again. The text must still name Swords, the perk's own skill, and not the skill of the
  // category on show.
  Play(R"(press perks/category[1]
          press perks/perk[2]
          expect hidden perks/equip
          press perks/perk[1]
          press perks/slot[1]
          expect text opens at level 40
          expect hidden perks/equip
          press perks/slot[0]
          press perks/equip
          press perks/category[2]
          press perks/slot[0]
          expect text Swords Lv 40)");
  EXPECT_EQ(Master().equippedPerkIDs[0], SkillDatabase::Instance->GetSkill("swords")->perksInSkill[1]->perkID);
  // Pressing equip on a slot that already holds the perk takes it out again.
  Master().SetSkillLevel("level", 39);
  Play("press perks/slot[0]\npress perks/equip");
  EXPECT_EQ(Master().equippedPerkIDs[0], "none");
}

TEST_F(MemberLoadoutTest, AnAbilityMovesBetweenSlotsWhateverTheSavedListHeld) {
  // The filter leaves abilities the member can use, so ability[0] can be assigned in the rounds
  // below.
  Play("menu AbilityMenu\npress abilities/usable");
  // An empty list, a list with an unknown id and one longer than five must all be usable once the
  // screen has opened.
  const std::vector<std::string> savedLists[] = {
      {}, {"an ability of another version"}, std::vector<std::string>(10, "none")};
  for (const std::vector<std::string>& saved : savedLists) {
    // The list is replaced while another menu is up, so that the ability screen meets it on
    // opening.
    Play("menu HomeMenu");
    Master().equippedAbilityIDs = saved;
    Play("menu AbilityMenu\npress abilities/slot[3]\npress abilities/ability[0]");
    const std::string id = Master().equippedAbilityIDs.at(3);
    // Stops the test if nothing was assigned, since the comparisons below would then be between
    // empty slots.
    ASSERT_NE(id, "none");
    // Assigning an ability that sits in slot 3 to slot 0 moves it, so it is never held twice.
    // Pressing a slot and then the same slot again empties it.
    Play("press abilities/slot[0]\npress abilities/ability[0]");
    EXPECT_EQ(Master().equippedAbilityIDs[0], id);
    EXPECT_EQ(Master().equippedAbilityIDs[3], "none");
    Play("press abilities/slot[0]\npress abilities/slot[1]");
    EXPECT_EQ(Master().equippedAbilityIDs[0], id) << "another slot only cancels";
    Play("press abilities/slot[0]\npress abilities/slot[0]");
    EXPECT_EQ(Master().equippedAbilityIDs[0], "none");
  }
}

TEST_F(MemberLoadoutTest, ASlotAboveTheMembersLevelSaysSoInTheUnmetColourAndStaysShut) {
  // Five slots make slot[4] the last one, which needs level 20. Levels 19 and 20 test both sides
  // of that limit, and the equipping symbol shows whether the press was accepted.
  Master().equippedAbilityIDs.assign(5, "none");
  const auto textOfLastSlot = [] {
    return FindObjects("abilities/slot").back()->Find("levelRequirementText")->Require<Label>().Text();
  };
  // Opening the screen works the level out afresh, so it is set once the screen is up, and a tab redraws it.
  Play("menu AbilityMenu");
  Master().SetSkillLevel("level", 19);
  Play("press abilities/category[0]\npress abilities/slot[4]\nexpect hidden abilities/slot[4]/equippingSymbol");
  EXPECT_EQ(textOfLastSlot(), Tinted(TextColorId::kUnmet, Localize("AbilitiesMenuRequiresLevel", {{"x", "20"}})));
  Master().SetSkillLevel("level", 20);
  Play("press abilities/category[0]\npress abilities/slot[4]\nexpect visible abilities/slot[4]/equippingSymbol");
  EXPECT_EQ(textOfLastSlot(), Localize("RosterMenuFreeSlot"));
}

TEST_F(MemberLoadoutTest, AnAbilityThatIsNotYetLearntCannotBeAssigned) {
  Master().SetSkillLevel("swords", 1);
  // A copy taken before the presses, to show that neither the slot nor the ability press changed
  // the list.
  const std::vector<std::string> before = Master().equippedAbilityIDs;
  // The usable filter is left alone here, so abilities the member has not learnt can be listed.
  Play("menu AbilityMenu\npress abilities/category[2]\npress abilities/sort\npress order[5]");
  Play("press abilities/slot[0]\npress abilities/ability[0]");
  EXPECT_EQ(Master().equippedAbilityIDs, before);
}

TEST_F(MemberLoadoutTest, ARequirementLineIsIndentedAndLeadsOnToARaceThatIsAlsoAsked) {
  Play("menu AbilityMenu");
  Object& button = *FindObjects("abilities/ability[0]").at(0);
  const auto lineOf = [&](const AbilityInfo& ability) {
    // One button is redrawn for every ability tested, so a line left over from the one before
    // would show up as a mismatch.
    button.Require<AbilityMenuButton>().UpdateButton(ability, Master(), AbilityMenuButtonDisplayMode::ShowReqs);
    return button.Find("levelRequirementText")->Require<Label>().VisibleText();
  };
  std::set<std::string> checked;
  for (const AbilityInfo* ability : AbilityDatabase::Instance->abilityDatabaseList) {
    const bool hasSkill = !ability->skillRequirements.empty();
    const std::string kind = fmt::format("skill {} race {}", hasSkill, ability->requiredRace != nullptr);
    // Tests the first ability of each pairing and skips the rest. The count after the loop makes
    // sure all four pairings were met, or a missing one would go unnoticed.
    if (!checked.insert(kind).second) continue;
    SCOPED_TRACE(ability->abilityID);
    std::string expected;
    if (hasSkill) {
      const auto& [skill, level] = ability->skillRequirements.front();
      // A skill needed at 30 by a member who has 41 reads "   Lv 30 (41)", followed by a comma and
      // a space when a race is required too. An ability without a skill requirement leaves the
      // line empty.
      expected = fmt::format("   Lv {} ({}){}", level, Master().GetSkillLevel(skill->skillID),
                             ability->requiredRace ? ", " : "");
    }
    EXPECT_EQ(lineOf(*ability), expected);
  }
  EXPECT_EQ(checked.size(), 4u) << "every pairing of a skill and a race requirement is among the abilities";
}

TEST(ExpBarTest, ALevelThatCostsNothingShowsAnEmptyBar) {
  // A cost of 0 must not be divided by, so the bar is empty even with 5 experience in hand.
  EXPECT_EQ(GetExpBarFill(5, 0), 0);
  EXPECT_EQ(GetExpBarFill(1, 4), 0.25f);
}

}  // namespace
}  // namespace qm
