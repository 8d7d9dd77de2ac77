/*
 * Plays floating effects from pools of finished copies. Play takes a copy and lists it as playing;
 * hiding the effect leads through BattleEffect to RemoveAbilityEffect, which returns it to its
 * pool and frees its place under the limit.
 */
#include "combat/effects/effects_parent_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/scene/binder.h"
#include "save/save_file.h"

namespace qm {

int EffectsParentManager::GetEffectLimit() {
  // The first two options and any out of range give 0, at which the limit counts as reached with
  // nothing playing, so no effect starts.
  constexpr int kLimitByOption[] = {0, 0, 25, 50, 100, std::numeric_limits<int>::max()};
  const int option = SaveFile::Instance->totalEffectsOption;
  return HasIndex(kLimitByOption, option) ? kLimitByOption[option] : 0;
}

Object* EffectsParentManager::Play(const Template& effect, Object& holder, Vec2 scatter) {
  if (!Instance || Instance->ReachedEffectLimit() || !holder.IsShown()) return nullptr;
  Pool& pool = Instance->spares_[effect.Name()];
  Object& copy = Take(pool, effect, holder);
  const float x = Random::Range(-scatter.x, scatter.x);
  copy.SetPosition({x, Random::Range(-scatter.y, scatter.y), 0});
  // The entry keeps the pool's address, so a pool must not be erased from spares_ while its
  // effects play.
  Instance->playing_.push_back({&copy, &pool});
  return &copy;
}

Object& EffectsParentManager::Take(Pool& pool, const Template& effect, Object& holder) {
  while (!pool.empty()) {
    Object* spare = pool.back().Get();
    pool.pop_back();
    // A spare may have been destroyed while it waited; it is dropped and the next one tried.
    if (!spare || spare->IsDestroyed()) continue;
    spare->SetParent(holder);
    spare->Show();
    return *spare;
  }
  return effect.Instantiate(holder);
}

void EffectsParentManager::RemoveAbilityEffect(Object& effectToRemove) {
  const auto entry =
      std::ranges::find_if(playing_, [&](const Playing& each) { return each.effect == &effectToRemove; });
  if (entry == playing_.end()) return;
  entry->pool->push_back(entry->effect);
  playing_.erase(entry);
}

void EffectsParentManager::ClearEffects() {
  // The list is emptied before anything is hidden. Hide can lead back into RemoveAbilityEffect,
  // which would otherwise erase from the list during the loop and put the effect in its pool
  // twice.
  for (const Playing& entry : std::exchange(playing_, {})) {
    if (!entry.effect) continue;
    entry.effect->Hide();
    entry.pool->push_back(entry.effect);
  }
}

void BattleEffect::Bind(Binder& bind) {
  bind.Handler("EndEffect", [this] { Hide(); });
}

void BattleEffect::OnHidden() {
  // When it was the card that closed, the effect itself must still be hidden, or it could reappear
  // with the card while lying in the pool.
  Hide();
  if (EffectsParentManager::Instance) EffectsParentManager::Instance->RemoveAbilityEffect(Owner());
}

}  // namespace qm
