/*
 * Declares a menu screen that is in one of two states, an index of monsters or a view of them one
 * at a time. The state and two page counters live here, one counter for the index and one for the
 * monsters, so a place in one need not disturb the place in the other. Both leafing buttons end in
 * the same private method.
 */
#pragma once

#include <vector>

#include "frame/main_menu.h"

namespace qm {

class Image;
class Label;
class MonsterPage;
class NaturalHistory;
class MonsterViewButton;
class Pager;
struct MonsterInfo;

enum class BeastiaryMenuState { ViewingIndex = 0, ViewingMonsters = 1 };

/// The monster compendium: an index of every kind of monster with the guild's defeats of it, and a page for each.
class BeastiaryMenu : public MainMenu {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void TurnOffMenu() { Hide(); }
  void UpdateMenu();
  void ViewMonster(const MonsterInfo& monster);
  BeastiaryMenuState GetMenuState() const { return menuState_; }
  void SetMenuState(BeastiaryMenuState state);

  // The sign of the step is all that tells Leaf the direction: +1 for right, -1 for left.
  void ButtonNextPageRight() { Leaf(1); }
  void ButtonNextPageLeft() { Leaf(-1); }
  void ButtonChangeToIndex();
  void ButtonChangeMonsterInfoPage();
  void ButtonHandleBackPress();

 private:
  void SetUpBeastiaryList();
  void ShowIndex();
  void ShowMonster();
  void Leaf(int step);
  int TotalIndexPages() const;

  Ref<Object> beastiaryIndexPanel_;
  Ref<Object> beastiaryMonsterPanel_;
  Ref<MonsterPage> monsterPage_;
  Ref<NaturalHistory> naturalHistory_;
  Ref<Label> titleText_;
  Ref<Pager> pager_;
  Ref<Object> noMonstersDefeatedMessage_;
  Ref<Label> totalMonstersKilledText_;
  Ref<Label> totalCompletionText_;
  Ref<Image> completionBar_;
  std::vector<Ref<MonsterViewButton>> monsterViewButtons_;

  // A new menu starts on the index, with both counters at 0.
  BeastiaryMenuState menuState_ = BeastiaryMenuState::ViewingIndex;
  int currentIndexPage_ = 0;
  int currentMonsterPage_ = 0;
};

}  // namespace qm
