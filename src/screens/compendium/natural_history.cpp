/*
 * Fills the natural history side from a knowledge level that the caller supplies. The facts are
 * member functions in a fixed order, matched by position to the scene's labels, and the size
 * comparison opens one level after the last of them.
 */
#include "screens/compendium/natural_history.h"

#include <algorithm>
#include <array>

#include "characters/definitions/monster_info.h"
#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace qm {
namespace {

/// Each level of knowledge opens the next.
constexpr std::array kMonsterFacts = {
    &MonsterInfo::GetMonsterType,
    &MonsterInfo::GetMonsterDiet,
    &MonsterInfo::GetMonsterFavoredClimate,
    &MonsterInfo::GetMonsterWeight,
    &MonsterInfo::GetMonsterHeight,
    &MonsterInfo::GetMonsterLifeSpan,
    &MonsterInfo::GetMonsterPopulation,
    &MonsterInfo::GetMonsterPopulationTrend,
    &MonsterInfo::GetMonsterPopulationStatus,
};

}  // namespace

void NaturalHistory::Bind(Binder& bind) {
  bind.Field("monsterExtraInfoStatsText", monsterExtraInfoStatsTexts_);
  bind.Field("monsterExtraInfoMonsterSizeImage", monsterExtraInfoMonsterSizeImage_);
  // The same key is bound a second time as a Widget: ShowSize sets the sprite through the Image
  // and the width and height through this one.
  bind.Field("monsterExtraInfoMonsterSizeImage", monsterFrame_);
  bind.Field("monsterExtraInfoPartySizeImage", monsterExtraInfoPartySizeImage_);
  bind.Field("monsterExtraInfoHiddenIcon", monsterExtraInfoHiddenIcon_);
  bind.Field("hiddenSide", hiddenSide_);
  bind.Field("monsterSide", monsterSide_);
}

// Fact 0 needs level 1 and fact 8 needs level 9; the size needs level 10.
void NaturalHistory::ShowMonster(const MonsterInfo& monster, int knowledgeLevel) {
  for (int fact = 0; fact < Count(kMonsterFacts); ++fact) {
    monsterExtraInfoStatsTexts_.at(fact)->SetText(knowledgeLevel > fact ? std::invoke(kMonsterFacts[fact], monster)
                                                                        : "????????");
  }
  ShowSize(monster, knowledgeLevel > Count(kMonsterFacts));
}

// A monster's picture grows only so far; beside anything larger, the party shrinks instead.
void NaturalHistory::ShowSize(const MonsterInfo& monster, bool isKnown) {
  // Relative size 0 gives 1, the plain monsterSide_; 0.5 gives 1.5, and 1 or more stays at 2.
  const float growth = std::clamp(monster.monsterRelativeSize + 1, 0.0F, 2.0F);
  const float side = isKnown ? monsterSide_ * growth * monster.monsterSpriteSize : hiddenSide_;
  monsterExtraInfoMonsterSizeImage_->SetSprite(isKnown ? monster.raceIcon : monsterExtraInfoHiddenIcon_);
  monsterFrame_->SetWidth(side);
  monsterFrame_->SetHeight(side);
  // The lower clamp of 2 keeps the divisor at 1 or more, so the party has its full scale up to
  // size 2. Size 3 halves it, and from 10 on it stays at a ninth.
  const float partyScale = isKnown ? 1 / (std::clamp(monster.monsterRelativeSize, 2.0F, 10.0F) - 1) : 1;
  monsterExtraInfoPartySizeImage_->SetScale(Vec3(partyScale));
}

}  // namespace qm
