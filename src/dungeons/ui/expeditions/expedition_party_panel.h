#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class CharacterFaceDisplay;
class DungeonBadge;
class Expedition;
class Label;

/// One expedition under way: who went where, and when they will be home.
class ExpeditionPartyPanel : public Component {
 public:
  std::shared_ptr<Expedition> expeditionOnButton;

  void Bind(Binder& bind) override;

  /// Null hides the panel.
  void UpdatePanel(std::shared_ptr<Expedition> expedition);
  /// Welcomes the party home.
  void ButtonPress();
  void ButtonCancel();

 private:
  void UpdateMembers();

  Ref<DungeonBadge> badge_;
  Ref<Object> oneParty_, threeParties_, welcomeButton_, cancelButtonObject_;
  std::vector<Ref<CharacterFaceDisplay>> faceDisplays_, faceDisplaysBoss_;
  std::vector<Ref<Label>> characterInfoTexts_, characterInfoTextsBoss_;
  Ref<Label> returnsInText_;
};

}  // namespace qm
