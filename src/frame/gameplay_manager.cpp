/*
 * Starts the game and runs its clock. Waking reads the settings record; starting loads the
 * options, builds the registries, opens the title menu and then raises the started signal. After
 * that, each frame turns key presses into signals, leaving the response to whoever listens. Pause,
 * resume and speed all work through the global time scale.
 */
#include "frame/gameplay_manager.h"

#include "characters/definitions/skill_database.h"
#include "characters/definitions/stat_database.h"
#include "combat/abilities/ability_database.h"
#include "combat/status/status_effect_database.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/time.h"
#include "engine/data/definitions.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/world/lighting.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "frame/menu_routes.h"
#include "guild/gods/gods_manager.h"
#include "guild/guild_manager.h"
#include "guild/town/town_manager.h"
#include "items/item_database.h"
#include "save/save_manager.h"

namespace qm {

void GameplayManager::Read(RecordReader& in) {
  in.Field("UseLegacyDoTSystem", UseLegacyDoTSystem);
  in.Field("playTextCutscenes", playTextCutscenes);
  in.Field("playTutorials", playTutorials);
  in.Field("enablePostgameContent", enablePostgameContent);
  in.Field("ignoreGodRequirements", ignoreGodRequirements);
  in.Field("noDungeonEvents", noDungeonEvents);
  in.Field("maximumOverallLevel", maximumOverallLevel);
}

void GameplayManager::OnWake() {
  Singleton::OnWake();
  Definitions::Current().ReadSettings("GameplayManager", *this);
}

void GameplayManager::OnStart() {
  Display& screen = Platform::Current().Screen();
  screen.SetVerticalSync(false);
  SaveManager::Instance->LoadOptions();
  screen.SetKeepAwake(true);
  screen.runInBackground = true;
  BuildRegistries();
  // Without menu routes no menu is opened, yet the started signal is still raised.
  if (MenuRoutes::Instance) MenuManager::Instance->GoToMenu(MenuId::kTitleMenu, 0);
  started.Raise();
  // These switches are not among the fields that Read takes from the settings, and whatever they
  // held before is cleared on every start.
  startWithMaxGold = ignorePerkRequirements = completedBeastiary = false;
  allDungeonsUnlocked = meetAllQuestRequirements = noRandomEncounters = false;
}

// Every database and manager named here must have its instance by now. The title menu and the
// started signal come after this call, so neither precedes the registries.
void GameplayManager::BuildRegistries() {
  ItemDatabase::Instance->InitializeItemDatabase();
  SkillDatabase::Instance->InitializeSkills();
  StatDatabase::Instance->InitializeStats();
  AbilityDatabase::Instance->InitializeAbilities();
  GuildManager::Instance->InitializeGuild();
  StatusEffectDatabase::Instance->InitializeStatusEffects();
  TownManager::Instance->InitializeManager();
  GodsManager::Instance->Initialize();
}

void GameplayManager::OnFrame() {
  // The key at index speed - 1 stands for that speed, so Digit1 raises 1. Raising kHighestSpeed
  // needs more keys here, as the places left over would be filled with zero values.
  constexpr Key kSpeedKeys[kHighestSpeed] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};
  const Input& input = Input::Current();
  for (int speed = 1; speed <= kHighestSpeed; ++speed) {
    // Two digits pressed in the same frame both raise the signal, the lower one first.
    if (input.KeyPressed(kSpeedKeys[speed - 1])) speedKeyPressed.Raise(speed);
  }
  if (input.KeyPressed(Key::Space)) pauseKeyPressed.Raise();
  if (!input.KeyPressed(Key::F12)) return;
  if (Object* strip = GetScene().Root().Find("bottomExtraInfo")) strip->SetActive(!strip->IsActive());
}

// The chosen speed is left untouched, which is how resuming can bring it back.
void GameplayManager::PauseTimeScale() { Time::SetScale(0); }

void GameplayManager::ResumeTimeScale() const {
  // Speeds 2, 3, 4 and 5 run at 2, 4, 6 and 8 times normal; speed 1, and any number out of range,
  // runs at 1.
  const bool isFast = currentGameplaySpeed >= 2 && currentGameplaySpeed <= kHighestSpeed;
  Time::SetScale(isFast ? 2.0f * static_cast<float>(currentGameplaySpeed - 1) : 1);
}

void GameplayManager::SetGameplaySpeed(int newSpeed) {
  currentGameplaySpeed = newSpeed;
  // Applying the speed also ends a pause, since the scale of zero is overwritten.
  ResumeTimeScale();
}

bool GameplayManager::IsGamePaused() { return Approximately(Time::Scale(), 0); }

bool GameplayManager::IsOnMobileDevice() { return Platform::Current().IsMobile(); }

void GameplayManager::ChangeEnvironmentLighting(Color newLightingColor, Color newFogColor, Color newSkyColor) const {
  const DungeonInfo* dungeon = DungeonManager::Instance->GetCurrentDungeon();
  // The dungeon pointer is tested before its flags are read, and only one that is both endless and
  // a boss dungeon counts.
  const bool isInTheAbyss =
      DungeonManager::Instance->IsInADungeon() && dungeon && dungeon->endlessDungeon && dungeon->bossDungeon;
  // Only the ambient light is forced to black there; fog and sky still take the colours passed in.
  Lighting::Current().SetAmbient(isInTheAbyss ? Color::Black() : newLightingColor);
  Lighting::Current().SetFogColor(newFogColor);
  skyColorChanged.Raise(newSkyColor);
}

}  // namespace qm
