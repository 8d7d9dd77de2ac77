/*
 * Carries a battle from the first card to the handover of its result. NewBattle fills the
 * opponents' row and restarts the clocks, and OnFrame then advances them and looks for a fallen
 * side about twice a second. LoseBattle or WinBattle announces the outcome and sets
 * hasBattleEnded, which blocks further checks. CloseMenu later ends the fight and passes the
 * result to the dungeon run. The flags that describe the fight must outlive EndFight, because
 * CloseMenu reads them afterwards.
 */
#include "combat/battle/battle_manager.h"

#include <algorithm>
#include <utility>

#include "characters/character_maker.h"
#include "characters/ids/monster_ids.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/ids/status_ids.h"
#include "combat/resolution/ability_use.h"
#include "combat/status/status_effect_database.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/ids/dungeon_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/gods/gods_manager.h"
#include "guild/gods/ui/god_ability_icon.h"
#include "guild/ids/achievement_ids.h"
#include "items/ids/unique_effect_ids.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr int kSurpriseSeconds = 3;
constexpr float kEndCheckSeconds = 0.5f;
// A float that grew without end would stop counting frames, so the clock turns back, though not into the surprise.
constexpr float kLatestBattleTime = 9999;
constexpr float kRewoundBattleTime = 100;

// Pairs a dungeon with the achievement for beating its boss. A dungeon that isn't listed simply
// gives none.
constexpr std::pair<std::string_view, std::string_view> kBossAchievements[] = {
    {DungeonId::kDungeon1, AchievementId::kDungeon1},   {DungeonId::kDungeon2, AchievementId::kDungeon2},
    {DungeonId::kDungeon3, AchievementId::kDungeon3},   {DungeonId::kDungeon4, AchievementId::kDungeon4},
    {DungeonId::kDungeon5, AchievementId::kDungeon5},   {DungeonId::kDungeon6, AchievementId::kDungeon6},
    {DungeonId::kDungeon7, AchievementId::kDungeon7},   {DungeonId::kDungeon8, AchievementId::kDungeon8},
    {DungeonId::kDungeon9, AchievementId::kDungeon9},   {DungeonId::kDungeon10, AchievementId::kDungeon10},
    {DungeonId::kDungeon11, AchievementId::kDungeon11}, {DungeonId::kDungeon12, AchievementId::kDungeon12},
    {DungeonId::kDungeon13, AchievementId::kDungeon13}, {DungeonId::kBossDungeon10, AchievementId::kVantorel},
};

/// Null where the rules run without their screens.
DungeoningMenu* RunScreen() { return DungeoningMenu::Instance.Get(); }

// Does nothing when there is no run screen, so the rules can call it unconditionally.
void Announce(ImportantDungeonMessageType message) {
  if (RunScreen()) RunScreen()->importantMessagePanel->DisplayImportantMessage(message);
}

}  // namespace

void BattleManager::Bind(Binder& bind) { bind.Field("stalemateTime", stalemateTime); }

void BattleManager::NewBattle(const std::vector<CharacterPtr>& opponentCharacters, BattleType battleType) {
  const bool bigBoss = battleType == BattleType::BigBoss;
  // Set before anything touches the cards, because GetEnemyCharacterCards chooses the row by this
  // type.
  currentBattleType = battleType;
  isBattleHappening = true;
  fightHadElitesOrBosses = bigBoss;
  fightHasElite = fightHadMimic = hasEnemyTeamLost = false;
  battleTimer = currentBattleElapsedTime_ = 0;
  if (RunScreen()) RunScreen()->EncounterBackgroundFadeIn();

  (bigBoss ? bossingOpponentCardsPanel : dungeoningOpponentCardsPanel)->Show();
  // Closes both rows, not just the one in use, so no opponent of an earlier battle remains to be
  // counted as present.
  CloseOpponentCards();
  const CardList& row = GetEnemyCharacterCards();
  // Opponents beyond the number of cards in the row are left out of the battle.
  for (int place = 0; place < std::min(Count(opponentCharacters), Count(row)); ++place) {
    PlaceOpponent(*row[place], opponentCharacters[place], place);
  }
  for (const Ref<CharacterCard>& card : partyCards) card->OnBattleStart();

  // Set for every type of battle, but only an ambush or an advantage keeps a side from acting
  // during these seconds.
  eventBarTimer = battleType == BattleType::Ambush ? GetAmbushSeconds() : kSurpriseSeconds;
  if (DungeoningMenu* screen = RunScreen()) {
    screen->ambushTitle->SetActive(battleType == BattleType::Ambush);
    screen->advantageTitle->SetActive(battleType == BattleType::Advantage);
  }
}

void BattleManager::PlaceOpponent(CharacterCard& card, const CharacterPtr& opponent, int position) {
  // The order matters: ranking can change the level and stats, so it precedes the filling of life
  // and barrier, and SizeUpOpponent comes after that because it sets the final share of life. A
  // big boss skips both steps, so the party's perks don't weaken it here, and NewBattle has
  // already flagged the fight as one with a boss.
  if (currentBattleType != BattleType::BigBoss) RankOpponent(*opponent);
  card.InitializeCard(opponent, position);
  opponent->SetLifeToFull();
  opponent->SetBarrierToFull();
  if (currentBattleType != BattleType::BigBoss) SizeUpOpponent(*opponent);
  if (opponent->characterRaceID == MonsterId::kMimic) fightHadMimic = true;
  card.UpdateCard();
}

void BattleManager::RankOpponent(Character& opponent) const {
  const DungeonInfo& dungeon = *DungeonManager::Instance->GetCurrentDungeon();
  if (currentBattleType == BattleType::Boss) {
    opponent.isBoss = true;
  } else if (dungeon.bossDungeon && !dungeon.endlessDungeon) {
    // Its stats follow at once, or it would fight at half the level on its card until something rebuilt them.
    opponent.SetSkillLevel(SkillId::kLevel, SaturatingMultiply(opponent.GetOverallLevel(), 2));
    opponent.UpdateStats();
  }
}

void BattleManager::SizeUpOpponent(Character& opponent) {
  fightHadElitesOrBosses |= opponent.isBoss || opponent.isElite;
  fightHasElite |= opponent.isElite;

  // Each living member with the sword perk takes a tenth off the starting life of an opponent that
  // isn't a boss: three of them leave 0.7. The axe perk has no such exception and adds its status
  // once for each living member who has it.
  float lifeRatio = 1;
  for (const CharacterCard* card : LivingCards(partyCards)) {
    const Character& member = *card->characterOnCard;
    if (!opponent.isBoss && member.HasPerkEquipped(PerkId::kSwords5)) lifeRatio -= 0.1f;
    if (member.HasPerkEquipped(PerkId::kAxes5)) {
      opponent.AddStatusEffect(StatusEffectDatabase::Instance->RequireStatusEffect(StatusId::kShed),
                               member.GetTotalStatFloat(StatId::kAxeMastery), 1, 1, &member);
    }
  }
  opponent.SetLifeToRatio(lifeRatio);
}

int BattleManager::GetAmbushSeconds() const {
  // The effect is a percentage: a party total of 100 gives a factor of 2, and the ambush lasts 6
  // seconds instead of 3.
  const float factor =
      1 + DungeonManager::GetTotalUniqueLegendaryEffectsInParty(UniqueEffectId::kAmbushesTakeLonger) / 100;
  const int seconds = Round(kSurpriseSeconds * factor);
  Log::Info("total ambush time: {} | total bonus: {}", seconds, factor);
  return seconds;
}

void BattleManager::OnFrame() {
  if (isBattleHappening) HandleBattleTimer();
  // Unlike the stalemate clock, this one also runs while a god's ability plays, so the surprise
  // keeps expiring during the animation.
  battleTimer += Time::Delta();
  if (battleTimer > kLatestBattleTime) battleTimer = kRewoundBattleTime;

  checkEndOfBattleTimer_ += Time::Delta();
  // A fallen side may therefore go unnoticed here for about half a second. CheckIfBattleIsFinished
  // is public and can also be called directly.
  if (checkEndOfBattleTimer_ > kEndCheckSeconds) {
    checkEndOfBattleTimer_ = 0;
    CheckIfBattleIsFinished();
  }
  DrawSurpriseBars();
}

void BattleManager::HandleBattleTimer() {
  // Killing the living members is all that happens here. The regular check then finds nobody alive
  // and declares the defeat by the usual path.
  if (SaveFile::Instance->autoLoseStalematesOption && currentBattleElapsedTime_ > stalemateTime) {
    DungeonManager::Instance->DrawToDungeonLog(Localize("DungeonLogStalemateMessage"), MessageColor::White,
                                               DungeonLogEntryType::System);
    for (CharacterCard* card : LivingCards(partyCards)) {
      card->characterOnCard->KillCharacter();
      card->UpdateCard();
    }
  }
  if (!IsBattlePaused()) currentBattleElapsedTime_ += Time::Delta();
}

void BattleManager::DrawSurpriseBars() const {
  const DungeoningMenu* screen = RunScreen();
  if (!screen || !screen->IsShown()) return;
  // The bar runs from full to empty: 1.5 seconds into a surprise of 3 it stands at 0.5. The
  // division can't be by zero, since the surprise is on only while eventBarTimer exceeds a timer
  // that starts at 0.
  const float left = IsSurpriseOn() ? 1 - battleTimer / eventBarTimer : 0;
  screen->ambushEventBar->SetFill(left);
  screen->advantageEventBar->SetFill(left);
}

bool BattleManager::IsBattlePaused() const {
  return isBattleHappening && GodAbilityIcon::Instance && GodAbilityIcon::Instance->IsUsingAbility();
}

bool BattleManager::CanCharacterAct(const CharacterCard& card) const {
  // An advantage holds back the opponents and an ambush holds back the party. In other battles
  // both sides may act at once.
  return !(card.opponentCard ? IsAdvantageBattleEffectOn() : IsAmbushBattleEffectOn());
}

int BattleManager::GetAmountOfDeadOpponents() {
  const CardList& row = GetEnemyCharacterCards();
  // Counts cards without a character, so places that were never filled are included: two opponents
  // in a row of five give 3 from the start.
  const int empty = std::ranges::count_if(row, [](const auto& card) { return !card->DoesCharacterExist(); });
  hasEnemyTeamLost = empty == Count(row);
  return empty;
}

void BattleManager::CheckIfBattleIsFinished() {
  // Keeps a decided battle from being announced and rewarded a second time.
  if (hasBattleEnded || !isBattleHappening) return;
  hasPlayerTeamLost = std::ranges::none_of(partyCards, [](const auto& card) { return card->ExistsAndIsAlive(); });
  // Called for its side effect: it refreshes hasEnemyTeamLost, which is read below.
  GetAmountOfDeadOpponents();
  // Defeat is tested first, so if both sides have fallen by the same check, the party loses.
  if (hasPlayerTeamLost) {
    LoseBattle();
  } else if (hasEnemyTeamLost) {
    WinBattle();
  }
}

void BattleManager::LoseBattle() {
  Announce(ImportantDungeonMessageType::BattleEncounterLost);
  // The opponents' cards stay open here, unlike after a victory, until EndFight closes them.
  // hasPlayerTeamLost stays set for CloseMenu.
  DungeonManager::Instance->SetDungeonState(DungeonState::Display);
  isBattleHappening = false;
  hasBattleEnded = true;
}

void BattleManager::WinBattle() {
  // Ended first, or the favour that victory earns could fire the god's ability at nobody.
  isBattleHappening = false;
  hasBattleEnded = true;
  CloseOpponentCards();
  // Only members who are still alive earn survival experience.
  for (CharacterCard* card : LivingCards(partyCards)) {
    card->GainSurvivalExp(CharacterMaker::Instance->GetSurvivalEXPScale(*card, partyCards), 1);
    card->UpdateCard();
  }
  GodsManager::Instance->GainSurvivalExp();
  Announce(ImportantDungeonMessageType::BattleEncounterWon);
  DungeonManager::Instance->SetDungeonState(DungeonState::Exploring);
  if (DungeoningMenu* screen = RunScreen()) {
    screen->ambushTitle->Hide();
    screen->advantageTitle->Hide();
  }
}

void BattleManager::CloseOpponentCards() const {
  for (const Ref<CharacterCard>& card : dungeoningCharacterCards) card->CloseCard();
  for (const Ref<CharacterCard>& card : bossingCharacterCards) card->CloseCard();
}

void BattleManager::EndFight() {
  // NewBattle doesn't reset hasBattleEnded, so without this the next battle would never be checked
  // for a result. fightHadElitesOrBosses and fightHadMimic are left alone for CloseMenu.
  isBattleHappening = hasBattleEnded = fightHasElite = false;
  CloseOpponentCards();
  if (dungeoningOpponentCardsPanel) {
    dungeoningOpponentCardsPanel->Hide();
    bossingOpponentCardsPanel->Hide();
  }
  if (RunScreen()) RunScreen()->EncounterBackgroundFadeOut();
  for (const Ref<CharacterCard>& card : partyCards) card->OnBattleEnd();
}

void BattleManager::CloseMenu() {
  EndFight();
  DungeonManager& run = *DungeonManager::Instance;
  // Reads the defeat and clears it in one step, so it can't be taken for the result of a later
  // fight.
  if (std::exchange(hasPlayerTeamLost, false)) {
    RunScreen()->OnEndDungeon();
    return run.EndDungeon(true, false);
  }

  // In a boss dungeon a mimic is fought like the boss, but beating it clears nothing.
  const bool beatBigBoss = currentBattleType == BattleType::BigBoss && !fightHadMimic;
  const bool beatBoss = beatBigBoss || currentBattleType == BattleType::Boss;
  // Reported for every victory, boss or not. Clearing the dungeon and the achievements follow only
  // when a boss was beaten.
  run.FinishEncounter(fightHadElitesOrBosses, fightHadMimic);
  if (!beatBoss) return;
  run.ClearCurrentDungeon();
  if (beatBigBoss) AchievementManager::Instance->CompleteAchievement(AchievementId::kRaider);
  CheckBossDefeatAchievements();
}

void BattleManager::CheckBossDefeatAchievements() {
  AchievementManager& achievements = *AchievementManager::Instance;
  // Runs after ClearCurrentDungeon and relies on the current dungeon still being available then.
  const DungeonInfo& dungeon = *DungeonManager::Instance->GetCurrentDungeon();
  // Winning alone against any boss earns kMainCharacter, and in a boss dungeon kNowImTheBoss as
  // well.
  if (DungeonManager::Instance->GetCurrentPartySize() == 1) {
    if (dungeon.bossDungeon) achievements.CompleteAchievement(AchievementId::kNowImTheBoss);
    achievements.CompleteAchievement(AchievementId::kMainCharacter);
  }
  for (const auto& [dungeonID, achievementID] : kBossAchievements) {
    if (dungeon.dungeonID == dungeonID) achievements.CompleteAchievement(achievementID);
  }
}

void BattleManager::GainBigBossMasteryExp() const {
  DungeonManager& run = *DungeonManager::Instance;
  // WinBattle and LoseBattle clear isBattleHappening, so abilities used after the decision add
  // nothing.
  if (currentBattleType == BattleType::BigBoss && isBattleHappening &&
      run.GetCurrentDungeon()->dungeonID == DungeonId::kBossDungeonEnd) {
    run.GetMasteryExp(ExpGainAmountType::Normal);
  }
}

}  // namespace qm
