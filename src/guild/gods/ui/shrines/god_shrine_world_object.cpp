/*
 * Shows one god's statue in the world and plays the effects for raising it. UpdateShrine sets the
 * lasting look from the plus upgrade that GodsManager reports. The two play methods start effects
 * and leave that look alone, so a raised level shows once UpdateShrine runs again.
 */
#include "guild/gods/ui/shrines/god_shrine_world_object.h"

#include "engine/render/world/billboard.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"

namespace qm {

void GodShrineWorldObject::Bind(Binder& bind) {
  bind.Own(animator_);
  bind.Field("statueRenderer", statueRenderer_);
  bind.Field("statueGlowRenderer", statueGlowRenderer_);
  bind.Field("statuePlusUpgradeGlow", statuePlusUpgradeGlow_);
  bind.Field("statuePlusUpgradeSparkle", statuePlusUpgradeSparkle_);
  bind.Field("statuePedestalUpgradeEffect", statuePedestalUpgradeEffect_);
  bind.Field("statuePedestalStates", statuePedestalStates_);
}

void GodShrineWorldObject::UpdateShrine(const GodInfo& godInfo) {
  constexpr int kGlowsFrom = 12;
  constexpr int kSparklesFrom = 13;
  const int plus = GodsManager::Instance->GetGodPlusUpgrade(godInfo.godID);
  statueRenderer_->SetSprite(godInfo.GetStatueTexture());
  statueGlowRenderer_->SetSprite(godInfo.GetStatueTexture());
  statuePlusUpgradeGlow_->SetSprite(godInfo.plusUpgradeOutlineGlow);
  // The extras add up: at 11 neither shows, at 12 the glow does, and at 13 the glow and the
  // sparkle do.
  statuePlusUpgradeGlow_->SetActive(plus >= kGlowsFrom);
  statuePlusUpgradeSparkle_->SetActive(plus >= kSparklesFrom);
  // All pedestals are hidden first so that just the one for this level stays visible.
  for (const Ref<Object>& pedestal : statuePedestalStates_) pedestal->Hide();
  statuePedestalStates_.at(godInfo.GetPedestalUpgradeState(plus))->Show();
}

void GodShrineWorldObject::PlayUpgradeEffect() { animator_->Play("God Shrine Glow"); }

void GodShrineWorldObject::PlayPlusUpgradeEffect() {
  animator_->Play("plus upgrade glow");
  // Hiding first makes Show a real change even if the effect is still up from the last upgrade.
  statuePedestalUpgradeEffect_->Hide();
  statuePedestalUpgradeEffect_->Show();
}

}  // namespace qm
