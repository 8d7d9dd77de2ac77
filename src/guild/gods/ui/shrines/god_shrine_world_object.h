#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Animator;
class Billboard;
struct GodInfo;

/// A god's statue on the hill, which grows with the god's plus upgrade.
class GodShrineWorldObject : public Component {
 public:
  void Bind(Binder& bind) override;

  void UpdateShrine(const GodInfo& godInfo);
  void PlayUpgradeEffect();
  void PlayPlusUpgradeEffect();

 private:
  Ref<Animator> animator_;
  Ref<Billboard> statueRenderer_;
  Ref<Billboard> statueGlowRenderer_;
  Ref<Billboard> statuePlusUpgradeGlow_;
  Ref<Object> statuePlusUpgradeSparkle_;
  Ref<Object> statuePedestalUpgradeEffect_;
  std::vector<Ref<Object>> statuePedestalStates_;
};

}  // namespace qm
