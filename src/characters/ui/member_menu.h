#pragma once

#include "frame/main_menu.h"

namespace qm {

class Character;
class CharacterDisplayPanel;

/// The base of the screens about one member: its header, and the buttons that turn to another. The scene template of
/// those is `<memberHeader>`.
class MemberMenu : public MainMenu {
 public:
  void Bind(Binder& bind) override;
  void TurnOffMenu() { Hide(); }

 protected:
  static Character& Member();
  void OnWake() override;
  void UpdateHeader();
  virtual void OnMemberChanged() { TurnOnMenu(); }

 private:
  void StepMember(int step);

  Ref<CharacterDisplayPanel> characterDisplayPanel_;
};

}  // namespace qm
