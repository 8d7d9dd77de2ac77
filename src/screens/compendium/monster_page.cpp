/*
 * Fills a monster's page from the guild's knowledge level, which is worked out once per viewing
 * and handed to the location and ability parts. The shared summary works out its own knowledge and
 * is told to use an ordinary monster of the kind. What the level does not yet reach is written as
 * question marks or an unknown button. The side on show is separate state: it outlasts a change of
 * monster, and turning the page swaps panels without rewriting their contents.
 */
#include "screens/compendium/monster_page.h"

#include "characters/character.h"
#include "characters/character_maker.h"
#include "combat/abilities/ability_info.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/compendium/ability_view_button.h"
#include "screens/compendium/monster_knowledge.h"
#include "screens/compendium/monster_summary.h"

namespace qm {
namespace {

// Levels at which the dungeon's name and icon, and then the floors, are uncovered. The floors need
// the dungeon, so their level must not be the lower one.
constexpr int kDungeonKnownFrom = 1;
constexpr int kFloorsKnownFrom = 2;

std::string FloorRange(const std::string& first, const std::string& last) {
  return Localize("DescriptionMenuMonsterInfoFloorRange", {{"x1", first}, {"x2", last}});
}

// A monster's place in the dungeon's list gives its first floor, and it is then taken to stay down
// to the last. Third in the list of a dungeon with 10 floors gives 3 to 10; with 3 floors it gives
// just "3".
std::string FloorsOf(const MonsterInfo& monster, const DungeonInfo& dungeon) {
  int first = 1;
  for (int place = 0; place < Count(dungeon.monsters); ++place) {
    // Compares addresses, so the monster must be the very object that the dungeon lists. One that
    // isn't found keeps floor 1.
    if (dungeon.monsters[place] == &monster) first = place + 1;
  }
  return first < dungeon.floors ? FloorRange(std::to_string(first), std::to_string(dungeon.floors))
                                : std::to_string(first);
}

}  // namespace

void MonsterPage::Bind(Binder& bind) {
  bind.Own(summary_);
  bind.Field("monsterLocationIconImage", monsterLocationIconImage_);
  bind.Field("monsterLocationInfoText", monsterLocationInfoText_);
  bind.Field("monsterAbilityButtons", monsterAbilityButtons_);
  bind.Field("beastiaryMonsterDefaultInfo", beastiaryMonsterDefaultInfo_);
  bind.Field("beastiaryMonsterExtraInfo", beastiaryMonsterExtraInfo_);
  bind.Field("monsterPageButtonText", monsterPageButtonText_);
  bind.Field("questionMarkSprite", questionMarkSprite_);
  bind.Field("allowTooltips", allowTooltips_);
  bind.Handler("TurnPage", &MonsterPage::TurnPage);
}

void MonsterPage::ViewMonsterInfo(const MonsterInfo& monster) {
  const int knowledgeLevel = MonsterKnowledge::Of(monster).level;
  summary_->ShowMonster(monster, nullptr);
  ShowLocation(monster, knowledgeLevel);
  ShowAbilities(monster, knowledgeLevel);
  ShowSide();
}

void MonsterPage::TurnPage() {
  using enum BeastiaryMonsterState;
  monsterState = monsterState == DefaultInfo ? ExtraInfo : DefaultInfo;
  ShowSide();
}

void MonsterPage::ShowLocation(const MonsterInfo& monster, int knowledgeLevel) {
  // Null stands both for a dungeon not yet known and for a monster without one, and the lines
  // below treat the two alike.
  const DungeonInfo* home = knowledgeLevel >= kDungeonKnownFrom
                                ? DungeonManager::Instance->GetDungeonMonsterCanBeFoundAt(monster.GetID())
                                : nullptr;
  const std::string floors =
      home && knowledgeLevel >= kFloorsKnownFrom ? FloorsOf(monster, *home) : FloorRange("??", "??");
  monsterLocationIconImage_->SetSprite(home ? home->dungeonIcon : questionMarkSprite_);
  monsterLocationInfoText_->SetText(Concat(home ? home->GetName() : "????????????????", "\n",
                                           Labelled(Localize("DescriptionMenuMonsterInfoDungeonFloors"), floors)));
}

void MonsterPage::ShowAbilities(const MonsterInfo& monster, int knowledgeLevel) {
  const CharacterPtr sample = CharacterMaker::Instance->CreateSampleMonster(monster);
  for (int place = 0; place < Count(monsterAbilityButtons_); ++place) {
    AbilityViewButton& button = *monsterAbilityButtons_[place];
    // Buttons beyond the monster's abilities are turned off, whatever the knowledge, so the number
    // of unknown buttons does show how many abilities there are.
    if (!HasIndex(monster.startingAbilities, place)) {
      button.TurnOffButton();
    } else if (knowledgeLevel < std::max(1, place)) {
      button.SetAsUnknown();
    } else {
      button.UpdateButton(*monster.startingAbilities[place].abilityInfo, sample, allowTooltips_);
    }
  }
}

// The panels are set as opposites, so exactly one of the two is active.
void MonsterPage::ShowSide() {
  const bool isFront = monsterState == BeastiaryMonsterState::DefaultInfo;
  beastiaryMonsterDefaultInfo_->SetActive(isFront);
  beastiaryMonsterExtraInfo_->SetActive(!isFront);
  monsterPageButtonText_->SetText(Localize("WordInfo") + (isFront ? " 1/2" : " 2/2"));
}

}  // namespace qm
