/*
 * Fills the tavern's tables with random candidates and moves a hired one into the guild's roster.
 * The tavern's level decides which tables are open, and the strongest roster member sets the scale
 * for candidates' levels. GenerateCharacters changes who is seated, and UpdateMenu draws the
 * tables. Restocking triggers the first alone, while a shuffle runs both.
 */
#include "guild/town/ui/tavern_menu.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "engine/scene/binder.h"
#include "frame/audio/audio_manager.h"
#include "frame/extensions.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "guild/ids/location_ids.h"
#include "guild/ids/tutorial_ids.h"
#include "guild/town/town_manager.h"
#include "guild/town/ui/tavern_menu_button.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"
#include "screens/story/tutorial_manager.h"

namespace qm {
namespace {

// At tavern level 2, tables numbered 1 and 2 are open and table 3 is closed.
bool IsTableOpen(const TavernMenuButton& table) {
  return table.tableNumber <= TownManager::Instance->GetLevelOfLocation(LocationId::kTavern);
}

// Starting from 1 gives an empty roster a usable level, and the cap bounds the result at 1000.
int HighestCandidateLevel() {
  constexpr int kLimit = 1000;
  int level = 1;
  for (const CharacterPtr& member : SaveFile::Instance->characterRoster) {
    level = std::max(level, member->GetOverallLevel());
  }
  return std::min(level, kLimit);
}

}  // namespace

void TavernMenu::Bind(Binder& bind) {
  bind.Field("tavernMenuButtons", tavernMenuButtons_);
  bind.Field("roomSound", roomSound_);
  bind.Handler("ShuffleCharacters", &TavernMenu::ShuffleCharacters);
}

void TavernMenu::OnWake() {
  TownManager::Instance->restocking.Connect(*this, &TavernMenu::GenerateCharacters);
  tavernBackgroundLoop_.SetClip(roomSound_);
}

void TavernMenu::TurnOnMenu() {
  constexpr float kShareOfMusicVolume = 0.25f;
  MainMenu::TurnOnMenu();
  Show();
  UpdateMenu();
  // The effects option decides whether the room sound plays at all, but the music volume sets how
  // loud. A music volume of 80 gives 80 / 100 * 0.25 = 0.2.
  if (SaveFile::Instance->soundEffectAudioOption) {
    tavernBackgroundLoop_.SetVolume(static_cast<float>(SaveFile::Instance->musicVolumeOption) / 100 *
                                    kShareOfMusicVolume);
    tavernBackgroundLoop_.Play();
  }
  TutorialManager::Instance->StartTutorial(TutorialId::kTut4Tavern);
}

void TavernMenu::UpdateMenu() {
  for (const Ref<TavernMenuButton>& table : tavernMenuButtons_) {
    table->SetActive(IsTableOpen(*table));
    table->UpdateButton();
  }
}

// Replaces the candidate at each table, and seats null at closed ones. With a highest level of 20,
// a table scaled 0.5 gets a level 10 candidate, and one scaled 1.2 would reach 24 but is clamped
// to 20.
void TavernMenu::GenerateCharacters() {
  const int highest = HighestCandidateLevel();
  for (const Ref<TavernMenuButton>& table : tavernMenuButtons_) {
    CharacterPtr candidate;
    if (IsTableOpen(*table)) {
      const int level = Extensions::ToRoundedCappedInt(table->levelScale * static_cast<float>(highest));
      candidate = CharacterMaker::Instance->CreateRandomCandidate(std::clamp(level, 1, highest));
      candidate->CreateRandomFace();
    }
    table->Seat(candidate);
  }
}

// Expects a candidate already taken from the table, so that the redraw at the end shows the seat
// empty. Life and barrier are filled after the starting stuff is applied, so that anything it adds
// to their maximums is filled too. No payment is taken in this method.
void TavernMenu::HireCharacter(const CharacterPtr& characterToHire) {
  characterToHire->characterType = CharacterType::Ally;
  characterToHire->characterID = CharacterMaker::Instance->AssignCharacterID();
  characterToHire->ApplyStartingStuff();
  characterToHire->SetLifeToFull();
  characterToHire->SetBarrierToFull();
  SaveFile::Instance->characterRoster.push_back(characterToHire);
  AchievementManager::Instance->CompleteAchievement(AchievementId::kYoureIn);
  UpdateMenu();
}

void TavernMenu::ShuffleCharacters() {
  AudioManager::Instance->PlaySound(SoundId::kDiceRoll);
  // The panel may be offering someone who is about to leave.
  MenuManager::Instance->descriptionMenu->ButtonCloseMenu();
  GenerateCharacters();
  UpdateMenu();
}

}  // namespace qm
