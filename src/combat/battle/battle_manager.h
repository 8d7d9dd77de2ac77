#pragma once

#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "combat/battle/battle_types.h"
#include "engine/core/signal.h"
#include "engine/scene/template.h"
#include "frame/singleton.h"

namespace qm {

class StealUIEffect;
struct AbilityInfo;

/// Runs one battle at a time inside a dungeon run: fills the opponents' cards, keeps the clocks, decides who has won
/// and hands the result back. It also picks targets, settles steals and answers what other rules ask about the fight.
class BattleManager : public Singleton<BattleManager> {
 public:
  void Bind(Binder& bind) override;

  void NewBattle(const std::vector<CharacterPtr>& opponentCharacters, BattleType battleType);
  /// Announces the result on the run's banner once a side has fallen.
  void CheckIfBattleIsFinished();
  /// For when that banner is over: ends the fight and hands its result to the run.
  void CloseMenu();
  /// Clears the battle away without a result.
  void EndFight();

  bool IsBattleHappening() const { return isBattleHappening; }
  /// A battle stands still while a god's ability plays.
  bool IsBattlePaused() const;
  bool DoesEncounterHaveAnElite() const { return fightHasElite; }
  bool IsAmbushBattleEffectOn() const { return currentBattleType == BattleType::Ambush && IsSurpriseOn(); }
  bool IsAdvantageBattleEffectOn() const { return currentBattleType == BattleType::Advantage && IsSurpriseOn(); }
  bool CanCharacterAct(const CharacterCard& card) const;
  /// Counts the empty opponent cards, and notes in `hasEnemyTeamLost` whether that is all of them.
  int GetAmountOfDeadOpponents();

  // The two sides.
  const CardList& GetPartyCharacterCards() const { return partyCards; }
  const CardList& GetEnemyCharacterCards() const {
    return currentBattleType == BattleType::BigBoss ? bossingCharacterCards : dungeoningCharacterCards;
  }
  const CardList& GetSide(bool players) const { return players ? partyCards : GetEnemyCharacterCards(); }
  bool IsAnyAllyDead() const;
  int GetTotalPartyAscendencyLevels() const;
  /// The share that the living squeakin of one side take off that side's delays.
  float GetPackMentalityBonus(bool onplayers) const;
  /// The share of their accuracy that the party's legendaries take from monsters.
  float GetAccuracyReductionFromPlayerParty() const;

  // Targets. Each is null when no card qualifies.
  /// The nearer the front of the party, the likelier.
  CharacterCard* GetPlayerTarget(const AbilityInfo& ability) const;
  /// By the share of its life that is left.
  CharacterCard* GetPlayerTargetWithLowestLife() const;
  /// By the player's targeting option.
  CharacterCard* GetOpponentTarget() const;
  CharacterCard* GetRandomOpponentTarget() const;
  CharacterCard* GetOpponentTargetWithLowestLife() const;
  CharacterCard* GetOpponentTargetWithHighestLife() const;
  CharacterCard* GetRandomDeadAlly() const;
  CharacterCard* GetPlayerLightningRod() const;
  CharacterCard* GetEnemyLightningRod() const;
  CharacterCard* GetPlayerPaladin() const;
  CharacterCard* GetEnemyPaladin() const;
  CharacterCard* GetPlayerGuardian() const;
  CharacterCard* GetEnemyGuardian() const;
  static CharacterCard* GetRandomCharacterWithUniqueLegendaryEffect(const CardList& cards, std::string_view effectID);
  static CharacterCard* GetRandomCharacterWithStatusEffect(const CardList& cards, std::string_view effectID);

  void StealItem(CharacterCard& characterCard, int itemAmount);
  void StealCurrency(CharacterCard& characterCard);
  /// In the last battle of all, every ability that a member uses adds to the dungeon's mastery.
  void GainBigBossMasteryExp() const;
  void CreateNumberDisplay(int numberAmount, const CharacterCard& target, DisplayNumberType numberDisplayType) const;

  Template numberPopupDisplayPrefab;
  Template stealEffectPrefab;
  Template normalityFailEffectPrefab;
  /// Seconds after which a battle counts as a stalemate.
  int stalemateTime = 300;

  /// Set by the in-dungeon screen, which owns them.
  CardList partyCards;
  // Set by the BattleStage.
  Ref<Object> dungeoningOpponentCardsPanel;
  Ref<Object> bossingOpponentCardsPanel;
  CardList dungeoningCharacterCards;
  CardList bossingCharacterCards;

  BattleType currentBattleType = BattleType::Normal;
  bool isBattleHappening = false;
  /// The result is decided and on the banner.
  bool hasBattleEnded = false;
  bool hasPlayerTeamLost = false;
  bool hasEnemyTeamLost = false;
  bool fightHadElitesOrBosses = false;
  bool fightHasElite = false;
  bool fightHadMimic = false;
  float battleTimer = 0;
  /// Seconds that the surprise of an ambush or an advantage lasts.
  int eventBarTimer = 3;

  /// Every amount of damage that an adventurer deals, for the running total of a god's ability.
  Signal<int> partyDealtDamage;

 private:
  void OnFrame() override;

  bool IsSurpriseOn() const { return battleTimer < static_cast<float>(eventBarTimer); }
  void PlaceOpponent(CharacterCard& card, const CharacterPtr& opponent, int position);
  /// Makes a boss of a boss battle's opponent, and doubles the level of the others in a boss dungeon.
  void RankOpponent(Character& opponent) const;
  void SizeUpOpponent(Character& opponent);
  int GetAmbushSeconds() const;
  void HandleBattleTimer();
  void DrawSurpriseBars() const;
  void LoseBattle();
  void WinBattle();
  void CloseOpponentCards() const;
  static void CheckBossDefeatAchievements();
  StealUIEffect* ShowStealPopup(const CharacterCard& card) const;

  float checkEndOfBattleTimer_ = 0;
  /// Time towards a stalemate, which leaves out the gods' animations.
  float currentBattleElapsedTime_ = 0;
};

}  // namespace qm
