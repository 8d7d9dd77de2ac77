/*
 * Shows the monsters as a book with two views, an index of cells and a page for each monster, both
 * over the same database list. menuState_ picks the view, and each view keeps its own page number,
 * so leafing in one does not move the other. The handlers change these fields and then call
 * UpdateMenu, which redraws the view from them. The totals are worked out apart from this, when
 * the screen is turned on.
 */
#include "screens/compendium/beastiary_menu.h"

#include "characters/character_maker.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/song_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/pager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "guild/ids/achievement_ids.h"
#include "screens/compendium/monster_knowledge.h"
#include "screens/compendium/monster_page.h"
#include "screens/compendium/monster_view_button.h"
#include "screens/compendium/natural_history.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {
namespace {

// The order of this list is the order of the index and of the monster pages, and a page number of
// the monster view is an index into it.
const std::vector<const MonsterInfo*>& MonsterKinds() { return CharacterMaker::Instance->monsterRaceDatabase; }

}  // namespace

void BeastiaryMenu::Bind(Binder& bind) {
  bind.Field("beastiaryIndexPanel", beastiaryIndexPanel_);
  bind.Field("beastiaryMonsterPanel", beastiaryMonsterPanel_);
  bind.Field("monsterPage", monsterPage_);
  bind.Field("beastiaryMonsterExtraInfo", naturalHistory_);
  bind.Field("titleText", titleText_);
  bind.Field("pager", pager_);
  bind.Field("noMonstersDefeatedMessage", noMonstersDefeatedMessage_);
  bind.Field("totalMonstersKilledText", totalMonstersKilledText_);
  bind.Field("totalCompletionText", totalCompletionText_);
  bind.Field("completionBar", completionBar_);
  bind.Field("monsterViewButtons", monsterViewButtons_);
  bind.Handler("ButtonNextPageRight", &BeastiaryMenu::ButtonNextPageRight);
  bind.Handler("ButtonNextPageLeft", &BeastiaryMenu::ButtonNextPageLeft);
  bind.Handler("ButtonChangeToIndex", &BeastiaryMenu::ButtonChangeToIndex);
  bind.Handler("ButtonChangeMonsterInfoPage", &BeastiaryMenu::ButtonChangeMonsterInfoPage);
  bind.Handler("ButtonHandleBackPress", &BeastiaryMenu::ButtonHandleBackPress);
}

// SetUpBeastiaryList has to run before ButtonChangeToIndex, as it resets the page numbers from
// which the index is then drawn.
void BeastiaryMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  Show();
  AudioManager::Instance->PlaySong(SongId::kGuild);
  GuildManager::Instance->UpdateDefeatedEnemyStatUpgrades();
  SetUpBeastiaryList();
  ButtonChangeToIndex();
}

void BeastiaryMenu::SetUpBeastiaryList() {
  currentIndexPage_ = 0;
  currentMonsterPage_ = 0;
  int64_t totalMonstersKilled = 0;
  double progress = 0;
  for (const MonsterInfo* kind : MonsterKinds()) {
    const MonsterKnowledge known = MonsterKnowledge::Of(*kind);
    totalMonstersKilled += known.defeats;
    progress += known.progress;
  }
  // The mean progress over all kinds: four kinds at 1, 1, 0.5 and 0 give 2.5 / 4 = 0.625, which is
  // 62.5 percent. With no kinds at all, the divisor of 1 makes the rate 0 instead of dividing by
  // zero.
  const double beastiaryCompletionRate = progress / std::max(1, Count(MonsterKinds()));
  // Asked for on each opening of the screen at which the rate has reached 1, not just the first.
  if (beastiaryCompletionRate >= 1) AchievementManager::Instance->CompleteAchievement(AchievementId::kMonsterExpert);

  noMonstersDefeatedMessage_->SetActive(totalMonstersKilled < 1);
  totalMonstersKilledText_->SetText(FormatNumber(totalMonstersKilled, "0"));
  totalCompletionText_->SetText(FormatNumber(beastiaryCompletionRate * 100, "0.0") + "%");
  completionBar_->SetFill(static_cast<float>(beastiaryCompletionRate));
}

void BeastiaryMenu::UpdateMenu() {
  const bool isIndex = menuState_ == BeastiaryMenuState::ViewingIndex;
  // A tooltip belongs to what is about to be replaced, so it goes before the panels change.
  TooltipMenu::TurnOffTooltips();
  beastiaryIndexPanel_->SetActive(isIndex);
  beastiaryMonsterPanel_->SetActive(!isIndex);
  isIndex ? ShowIndex() : ShowMonster();
}

void BeastiaryMenu::ShowIndex() {
  titleText_->SetText(Localize("BeastiaryMenuBeastiaryIndex"));
  pager_->ShowPage(currentIndexPage_, TotalIndexPages());
  // With 12 cells, page 2 starts at place 24.
  int place = currentIndexPage_ * Count(monsterViewButtons_);
  for (const Ref<MonsterViewButton>& cell : monsterViewButtons_) {
    // Cells past the last kind get null and 0 defeats, so the last page does not keep monsters of
    // the page before.
    const MonsterInfo* kind = HasIndex(MonsterKinds(), place) ? MonsterKinds()[place] : nullptr;
    cell->UpdateButton(kind, kind ? MonsterKnowledge::Of(*kind).defeats : 0);
    ++place;
  }
}

void BeastiaryMenu::ShowMonster() {
  titleText_->SetText(Localize("BeastiaryMenuBeastiaryMonster"));
  pager_->ShowPage(currentMonsterPage_, Count(MonsterKinds()));
  // Throws when there are no kinds, as even page 0 is then out of range.
  const MonsterInfo& monster = *MonsterKinds().at(currentMonsterPage_);
  monsterPage_->ViewMonsterInfo(monster);
  naturalHistory_->ShowMonster(monster, MonsterKnowledge::Of(monster).level);
}

int BeastiaryMenu::TotalIndexPages() const {
  return Pager::PageCount(Count(MonsterKinds()), Count(monsterViewButtons_));
}

void BeastiaryMenu::SetMenuState(BeastiaryMenuState state) {
  menuState_ = state;
  UpdateMenu();
}

// The monster is looked up by address, so it must be the database's own object and not a copy.
void BeastiaryMenu::ViewMonster(const MonsterInfo& monster) {
  currentMonsterPage_ = IndexOf(MonsterKinds(), &monster);
  AudioManager::Instance->PlaySound(SoundId::kOpenBook);
  SetMenuState(BeastiaryMenuState::ViewingMonsters);
}

// The view on show decides which page number moves: the index goes by pages of cells, the monster
// view by single monsters.
void BeastiaryMenu::Leaf(int step) {
  if (menuState_ == BeastiaryMenuState::ViewingIndex) {
    currentIndexPage_ = Pager::Wrap(currentIndexPage_, step, TotalIndexPages());
  } else {
    currentMonsterPage_ = Pager::Wrap(currentMonsterPage_, step, Count(MonsterKinds()));
  }
  AudioManager::Instance->PlaySound(SoundId::kTurnPage);
  UpdateMenu();
}

// Keeps currentIndexPage_, so the reader returns to the index page they left; only opening the
// screen goes back to the first.
void BeastiaryMenu::ButtonChangeToIndex() {
  AudioManager::Instance->PlaySound(SoundId::kOpenBook);
  SetMenuState(BeastiaryMenuState::ViewingIndex);
}

// Does nothing on the index. monsterPage_ turns its own page, so neither page number changes and
// UpdateMenu is not needed.
void BeastiaryMenu::ButtonChangeMonsterInfoPage() {
  if (menuState_ != BeastiaryMenuState::ViewingMonsters) return;
  AudioManager::Instance->PlaySound(SoundId::kTurnPage);
  monsterPage_->TurnPage();
}

// Goes back one level at a time, from a monster to the index and from the index to the home menu.
// The first case returns early, so it plays the sound of the book and not that of the menu.
void BeastiaryMenu::ButtonHandleBackPress() {
  if (menuState_ == BeastiaryMenuState::ViewingMonsters) return ButtonChangeToIndex();
  AudioManager::Instance->PlaySound(SoundId::kMenuPress);
  MenuManager::Instance->GoToMenu(MenuId::kHomeMenu, Owner().SiblingIndex());
}

}  // namespace qm
