#pragma once

#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "engine/scene/binder.h"

namespace qm {

/// The two rows of opponent cards on the in-dungeon screen. It hands them, and the templates of what floats over a
/// card, to the BattleManager, which lives among the rules.
class BattleStage : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Field("dungeoningOpponentCardsPanel", ordinaryRow_);
    bind.Field("bossingOpponentCardsPanel", bossRow_);
    bind.Field("dungeoningCharacterCards", ordinaryCards_);
    bind.Field("bossingCharacterCards", bossCards_);
    bind.Field("numberPopupDisplayPrefab", number_);
    bind.Field("stealEffectPrefab", steal_);
    bind.Field("normalityFailEffectPrefab", failure_);
  }

 private:
  void OnWake() override {
    BattleManager& battle = *BattleManager::Instance;
    battle.dungeoningOpponentCardsPanel = ordinaryRow_;
    battle.bossingOpponentCardsPanel = bossRow_;
    battle.dungeoningCharacterCards = ordinaryCards_;
    battle.bossingCharacterCards = bossCards_;
    battle.numberPopupDisplayPrefab = number_;
    battle.stealEffectPrefab = steal_;
    battle.normalityFailEffectPrefab = failure_;
  }

  Ref<Object> ordinaryRow_;
  Ref<Object> bossRow_;
  CardList ordinaryCards_;
  CardList bossCards_;
  Template number_;
  Template steal_;
  Template failure_;
};

}  // namespace qm
