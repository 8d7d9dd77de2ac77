/// The GameplayManager's two calls into the showing of a battle.

#include "combat/cards/ui/skill_increase_panel.h"
#include "combat/effects/effects_parent_manager.h"
#include "frame/gameplay_manager.h"

namespace qm {

// Without a parent there is nowhere to show the gain, and it goes unreported here. The panel is
// filled at once, since only then does it carry the skill's id.
void GameplayManager::AddSkillIncreasePanel(const SkillInfo& skillToAdd, int currentLevel, int expGained,
                                            float expCurrent, float expNeeded, Object* parent) {
  if (!parent) return;
  SkillIncreasePanel::Replace(skillToAdd, *parent)
      .UpdatePanel(skillToAdd, currentLevel, expGained, expCurrent, expNeeded);
}

// Play may return null, at the limit for instance; the effect is then simply left out.
void GameplayManager::PlayAbilityEffectAnimation(const Template& effect, Object& target) {
  EffectsParentManager::Play(effect, target, Vec2(20));
}

}  // namespace qm
