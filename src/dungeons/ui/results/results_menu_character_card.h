#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Character;
class CharacterFaceDisplay;
class Image;
class Label;
struct ExpeditionPartyCharacterData;
struct SkillInfo;

/// What a member gained in one skill.
class ResultsMenuSkillIncrease : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdatePanel(const SkillInfo& skill, int currentLevel, int expGained, float expCurrent, float expNeeded,
                   int levelUps);

 private:
  Ref<Label> levelText_, expGainedText_;
  Ref<Image> expBar_, skillIcon_;
};

/// How one member has come out of a run.
class ResultsMenuCharacterCard : public Component {
 public:
  void Bind(Binder& bind) override;
  /// The card is blank for an empty slot, and for a member who has left the guild.
  void UpdateCard(const ExpeditionPartyCharacterData* data, bool showDamage);

 private:
  void UpdateSkills(const Character& member, const ExpeditionPartyCharacterData& data);

  Ref<Object> statusObjects_, dpsPanelRoot_;
  Ref<CharacterFaceDisplay> faceDisplay_;
  Ref<Label> nameText_, levelText_, lifeAmountText_, barrierAmountText_, epGainedText_, dpsText_;
  std::vector<Ref<ResultsMenuSkillIncrease>> skillIncreases_;
};

}  // namespace qm
