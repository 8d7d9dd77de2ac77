/*
 * Charges the equipped god ability and fires it. OnFrame and outside callers add charge through
 * Increase, which calls ActivateGodAbility once the bar is full. That empties the bar, rewards the
 * god and spawns an animation, whose two events call back into TriggerGodEffect and
 * FinishAnimation. The current animation marks the ability as in use, so no charge is added until
 * it is finished. SetGodAbility must run first to choose the ability.
 */
#include "guild/gods/ui/god_ability_icon.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "combat/effects/total_damage_title.h"
#include "combat/ids/ability_ids.h"
#include "combat/status/status_effect_database.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "frame/widgets/flashes.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "save/save_file.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {
namespace {

// Given as an override, so it replaces the base of a High gain.
constexpr int kFavourForFiring = 500;
constexpr int kStacksOfDeath = 99'999;

/// The charge is saved, so it carries over from run to run.
int& GodCharge() { return SaveFile::Instance->godAbilityPower; }

}  // namespace

void GodAbilityIcon::Bind(Binder& bind) {
  bind.Field("godFaceIcon", godFaceIcon_);
  bind.Field("barImage", barImage_);
  bind.Field("barFlasher", barFlasher_);
  bind.Field("AnimationRoot", animationRoot_);
  bind.Field("chargingColor", chargingColor_);
  bind.Field("fullColor", fullColor_);
  bind.Handler("OnButtonOver", [this] {
    if (godAbilitySet_) TooltipMenu::Instance->DisplayGodAbilityTooltip(*godAbilitySet_);
  });
  bind.Handler("OnButtonExit", [] { TooltipMenu::TurnOffTooltips(); });
}

void GodAbilityIcon::SetGodAbility() {
  // Keeps a pointer to the definition, so a later change of the equipped ability has no effect
  // here until this is called again.
  godAbilitySet_ = GodsManager::Instance->GetGodAbilityInfo(SaveFile::Instance->godAbilityEquipped);
  SetActive(godAbilitySet_ != nullptr);
  if (!godAbilitySet_) return;
  godFaceIcon_->SetSprite(godAbilitySet_->abilityIcon);
  UpdateBar();
}

std::string_view GodAbilityIcon::GetGodIDOnAbility() const {
  return godAbilitySet_ ? godAbilitySet_->god->godID : std::string_view();
}

int GodAbilityIcon::PowerMax() const {
  // Without an ability the answer is 1, which keeps the division in UpdateBar away from zero.
  return godAbilitySet_ ? GodsManager::Instance->GetGodAbilityMaxPower(GetGodIDOnAbility()) : 1;
}

void GodAbilityIcon::OnFrame() {
  if (BattleManager::Instance->IsBattlePaused()) return;
  // Turns whole seconds into charge whatever the frame rate. A timer that reaches 2.5 adds 1 twice
  // and carries 0.5 into the next frame.
  for (increaseTimer_ += Time::Delta(); increaseTimer_ >= 1; increaseTimer_ -= 1) Increase(1, false);
}

void GodAbilityIcon::Increase(int amount, bool flashbar) {
  if (!godAbilitySet_ || IsUsingAbility()) return;
  if (flashbar) barFlasher_->FlashBar();
  // The saturating sum keeps a large amount from overflowing before the clamp can bound it.
  GodCharge() = std::clamp(SaturatingAdd(GodCharge(), amount), 0, PowerMax());
  // Outside a battle the activation does nothing and the bar stays full. The next increase during
  // a battle tries again, so a charge completed early fires then.
  if (GodCharge() >= PowerMax()) ActivateGodAbility();
  UpdateBar();
}

void GodAbilityIcon::UpdateBar() {
  const float fill = static_cast<float>(GodCharge()) / PowerMax();
  barImage_->SetFill(fill);
  barFlasher_->FillTo(fill);
  barImage_->SetColor(fill < 1 ? chargingColor_ : fullColor_);
}

void GodAbilityIcon::ResetBar() {
  GodCharge() = 0;
  UpdateBar();
}

void GodAbilityIcon::ActivateGodAbility() {
  // Increase calls this without knowing whether there is a battle, so the test belongs here.
  if (!BattleManager::Instance->IsBattleHappening() || IsUsingAbility()) return;
  if (godAbilitySet_->displayTotalDamage) TotalDamageTitle::Instance->StartDisplay();
  // Emptied before the experience is given: the gain raises a signal that may charge the bar, and
  // a later reset would wipe that out.
  ResetBar();
  GodsManager::Instance->GainGodExp(GetGodIDOnAbility(), ExpGainAmountType::High, kFavourForFiring, true);
  if (!godAbilitySet_->soundEffectID.empty()) AudioManager::Instance->PlaySound(godAbilitySet_->soundEffectID);
  SpawnAnimation();
}

void GodAbilityIcon::SpawnAnimation() {
  currentAnimation_ = Template(godAbilitySet_->animationPrefab).Instantiate(*animationRoot_).Get<GodAbilityAnimation>();
  // Without the component nothing would pass on the animation's events, so the effect would not
  // happen. The exception names the template at fault.
  if (!currentAnimation_) {
    throw Error("the animation template '{}' lacks GodAbilityAnimation on its root", godAbilitySet_->animationPrefab);
  }
}

// Healing and buffs are used by each member on themselves, and other types by each living member
// on each living enemy. Three members against four enemies make up to twelve uses.
void GodAbilityIcon::TriggerGodEffect() {
  const GodAbilityInfo& ability = *godAbilitySet_;
  const BattleManager& battle = *BattleManager::Instance;
  const CardList& enemies = battle.GetEnemyCharacterCards();
  const float bonus = GodsManager::Instance->GetGodAbilityBonus(GetGodIDOnAbility());
  // This ability skips the database and strikes once for the whole party.
  if (ability.abilityID == AbilityId::kGodAbilityDeath) return TriggerDeath(battle.partyCards, enemies, bonus);

  AbilityDatabase& abilities = *AbilityDatabase::Instance;
  for (const Ref<CharacterCard>& member : battle.partyCards) {
    // Healing has no test for being alive, unlike the buff below.
    if (ability.abilityType == AbilityType::Heal) {
      abilities.UseAbility(ability, bonus, *member, *member);
    } else if (ability.abilityType == AbilityType::Buff) {
      // Buffs do not ask whether the battle is still on; only attacks do.
      if (member->ExistsAndIsAlive()) abilities.UseAbility(ability, bonus, *member, *member);
    } else if (battle.IsBattleHappening() && member->ExistsAndIsAlive()) {
      for (const Ref<CharacterCard>& enemy : enemies) {
        if (enemy->ExistsAndIsAlive()) abilities.UseAbility(ability, bonus, *member, *enemy);
      }
    }
  }
}

// Pools the mastery of the living party members and gives each living enemy every negative status
// effect at that strength. Masteries of 40 and 60 with a bonus of 0.25 give 1.25 * 100 = 125.
void GodAbilityIcon::TriggerDeath(const CardList& party, const CardList& enemies, float godabilitybonus) {
  float mastery = 0;
  for (const CharacterCard* member : LivingCards(party)) {
    mastery += member->characterOnCard->GetTotalStatFloat(StatId::kBlackMagicMastery);
  }
  for (const CharacterCard* enemy : LivingCards(enemies)) {
    for (const StatusEffectInfo* ailment : StatusEffectDatabase::Instance->GetAllNegativeStatusEffects()) {
      enemy->characterOnCard->AddStatusEffect(*ailment, (godabilitybonus + 1) * mastery, 1, kStacksOfDeath);
    }
  }
}

void GodAbilityIcon::FinishAnimation() {
  // The reference is cleared before the object is destroyed, so the ability no longer counts as in
  // use by then, and a second call finds nothing to do.
  if (currentAnimation_) std::exchange(currentAnimation_, nullptr)->Owner().Destroy();
}

// The animation holds no state; its events go to the one icon, which must still exist when they
// arrive.
void GodAbilityAnimation::Bind(Binder& bind) {
  bind.Handler("TriggerGodEffect", [] { GodAbilityIcon::Instance->TriggerGodEffect(); });
  bind.Handler("FinishAnimation", [] { GodAbilityIcon::Instance->FinishAnimation(); });
}

}  // namespace qm
