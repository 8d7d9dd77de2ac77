#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "frame/singleton.h"

namespace qm {

class GuildCard;
class Image;
class Label;
enum class QuestMenuState;
struct LocationInfo;
struct LocationMenu;

/// A shortcut to one screen of one building.
class OverviewLocationButton : public Component {
 public:
  void Bind(Binder& bind) override;

  void UpdateButton(const LocationMenu& menu, const LocationInfo& location);
  void LockButton();
  void ButtonPress();
  /// Empty while it is locked.
  const std::string& MenuID() const { return menuID_; }

 private:
  Ref<Image> icon_;
  Ref<Label> label_;
  std::string menuID_;
  const LocationInfo* location_ = nullptr;
};

/// The button in the corner of every town screen, and the panel it opens: every building's screens, whatever is waiting
/// for the player, and the ways to save and to leave.
class OverviewPanel : public Singleton<OverviewPanel> {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu();
  void TurnOffMenu();
  void UpdateMenu();
  /// For those whose changes it counts.
  void UpdatePanel();
  void ButtonMainButton();
  bool IsPanelOn() const;

  /// Presses the shortcut to that menu, or "worldMapMenu", while the panel is open.
  void GoToMenu(std::string_view menuButtonKey);
  /// 0 to 4 are the home district, 5 to 9 the market, and beyond them lies the world map.
  void ButtonLocation(int locationNumber);
  static void ButtonQuestsToComplete();
  static void ButtonQuestsToAccept();

 private:
  /// A number of things waiting, on a button that leads to them.
  struct Counter {
    Ref<Label> text;
    Ref<Image> icon;
    Ref<Object> button;
    Color color;
  };

  void OnWake() override;
  void OnFrame() override;
  void ShowLocations();
  void ShowCount(const Counter& counter, int count) const;
  static void OpenQuests(QuestMenuState state);

  Ref<Object> menuPanel_;
  Ref<Object> overviewButtonNotificationImage_;
  Ref<GuildCard> guildCard_;
  std::vector<Ref<Image>> locationButtonIconImages_;
  std::vector<Ref<Object>> locationButtonOptionButtons_;
  std::vector<Ref<Object>> locationUpgradeNotifications_;
  std::vector<Ref<OverviewLocationButton>> overviewLocationButtons_;
  /// Expeditions come home, quests to turn in, quests to take, achievements to claim.
  std::deque<Counter> counters_;
  Color nothingWaitingColor_;
};

}  // namespace qm
