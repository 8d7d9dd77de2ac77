/*
 * Ticks the save's expeditions about once a second, starts run reports, answers questions about
 * who is away, and drives the resolution of a returned expedition. The resolution runs as a
 * routine that works for a frame, raises a progress line and waits for the next frame. That
 * routine owns the resolution while the manager keeps only a weak pointer, so the "resolving"
 * state clears itself on success, failure or abandonment.
 */
#include "dungeons/expeditions/expedition_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "characters/character.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "dungeons/expeditions/expedition.h"
#include "dungeons/expeditions/expedition_resolution.h"
#include "dungeons/expeditions/resolution_pacer.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/time.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "save/save_file.h"
#include "save/save_manager.h"

namespace qm {
namespace {

/// Two digits. Zeros are muted while nothing larger stands before them.
std::string ClockPart(int value, bool leading) {
  const std::string mutedZero = Tinted(TextColorId::kMuted, "0");
  // A leading 5 becomes a muted 0 and a plain 5, a leading 0 becomes two muted zeros, and 12 stays
  // plain.
  if (!leading || value > 9) return fmt::format("{:02}", value);
  return value == 0 ? fmt::format("{0}{0}", mutedZero) : fmt::format("{}{}", mutedZero, value);
}

}  // namespace

void ExpeditionManager::OnFrame() {
  if (!MenuManager::Instance->inASaveFile) return;
  progressTimer += Time::UnscaledDelta();
  if (progressTimer < 1) return;
  // The fraction above one second is dropped. Finishing does not drift from this, as
  // `Expedition::Progress` goes by the wall clock and not by the seconds passed to it.
  progressTimer = 0;
  SaveFile::Instance->ProgressExpeditions(1);
}

void ExpeditionManager::StartNewDungeonExpeditionData(const std::vector<int>& partyIDs, std::string_view dungeonID) {
  // Built apart and moved in at the end, so the previous report stays whole until then and each
  // counter starts afresh.
  ExpeditionData report;
  report.startTime = WallClock::Now().ToGeneralText();
  report.dungeonID = dungeonID;
  report.dungeonInfo = DungeonManager::Instance->GetDungeon(dungeonID);
  report.dungeonLevelBefore = DungeonManager::Instance->GetDungeonLevel(dungeonID);
  for (const int id : partyIDs) {
    ExpeditionPartyCharacterData& slot = report.partyData.emplace_back();
    slot.characterID = id;
    const CharacterPtr member = SaveFile::Instance->GetCharacterInRoster(id);
    // The row stays, with zeros, so that rows and party slots keep the same order.
    if (!member) continue;
    slot.levelBeforeExpedition = member->GetSkillLevel(SkillId::kLevel);
    slot.lifeBeforeExpedition = member->GetTotalStatInt(StatId::kMaximumLife);
    slot.barrierBeforeExpedition = member->GetTotalStatInt(StatId::kMaximumBarrier);
    slot.epBeforeExpedition = member->totalExpeditionPoints;
  }
  dungeonExpeditionData = std::move(report);
}

int ExpeditionManager::GetTotalSuccessStreak() const {
  // A single failure ends the streak for the rest of the run: 3 successes and 1 fail give 0.
  const bool unbeaten = DungeonManager::Instance->IsInADungeon() && dungeonExpeditionData.fails <= 0;
  return unbeaten ? dungeonExpeditionData.successes : 0;
}

bool ExpeditionManager::IsCharacterOnAnExpedition(const Character& character) const {
  return GetExpeditionCharacterIsIn(character) != nullptr;
}

std::shared_ptr<Expedition> ExpeditionManager::GetExpeditionCharacterIsIn(const Character& character) const {
  // Monsters and unhired recruits have id 0, which is also what an empty slot holds.
  if (character.characterID == 0) return nullptr;
  for (const auto& expedition : SaveFile::Instance->expeditions) {
    if (expedition->IsCharacterOnThisExpedition(character.characterID)) return expedition;
  }
  return nullptr;
}

// Counts finished expeditions too, for as long as they remain in the save.
int ExpeditionManager::GetAmountOfOngoingExpeditions() const { return Count(SaveFile::Instance->expeditions); }

int ExpeditionManager::GetAmountOfCompletedExpeditions() const {
  return static_cast<int>(std::ranges::count_if(SaveFile::Instance->expeditions, &Expedition::finished));
}

int ExpeditionManager::TimeLeftInExpedition(const Character& character) const {
  const auto expedition = GetExpeditionCharacterIsIn(character);
  return expedition ? expedition->timeLeft() : 0;
}

std::string ExpeditionManager::FullTimeLeftInExpedition(const Character* character, int overrideTime) const {
  int time = overrideTime;
  if (time <= 0) time = character ? TimeLeftInExpedition(*character) : 0;
  // 3725 seconds read 01:02:05 with only the first zero muted. 45 seconds read 00:00:45 with the
  // hours and minutes muted, because each part is leading only while the larger ones are zero.
  return fmt::format("{1}{0}{2}{0}{3}", Tinted(TextColorId::kMuted, ":"), ClockPart(time / 3600, true),
                     ClockPart(time / 60 % 60, time < 3600), ClockPart(time % 60, time < 60));
}

float ExpeditionManager::GetExpeditionChance(int partyEP, int dungeonEP) {
  // Checked before the dungeon's points, so a party without points has no chance even where the
  // dungeon asks for none.
  if (partyEP <= 0) return 0;
  if (dungeonEP <= 0) return 1;
  // Equal points give 0.75, and a party needs a third more than the dungeon's to reach 1.
  return static_cast<float>(partyEP) / static_cast<float>(dungeonEP) * 0.75f;
}

float ExpeditionManager::GetPartyMagicFind(const std::vector<CharacterPtr>& party) {
  float magicFind = 0;
  for (const CharacterPtr& member : party) {
    if (member) magicFind += member->GetTotalStatFloat(StatId::kMagicFind);
  }
  Log::Info("Total Expedition Magic Find: {}", FormatNumber(magicFind, "0.00", Culture::EnglishUS()));
  return magicFind;
}

void ExpeditionManager::ConvertExpeditionToDungeonData(std::shared_ptr<Expedition> expedition) {
  if (IsResolvingExpedition() || DungeonManager::Instance->IsInADungeon()) return;
  auto resolution = std::make_shared<ExpeditionResolution>(std::move(expedition));
  if (!resolution->IsStillInTheGame()) return;
  // Set before the routine starts, so a second call is turned away from its first step on.
  resolution_ = resolution;
  // The pointer is moved, not copied: another owner here would keep `IsResolvingExpedition` true
  // after the routine is done.
  StartRoutine(RunExpeditionToDungeonDataConversion(std::move(resolution)));
}

Routine ExpeditionManager::RunExpeditionToDungeonDataConversion(std::shared_ptr<ExpeditionResolution> resolution) {
  resolutionStarted.Raise();
  bool paid = false;
  try {
    // Lives only inside this block, so it is gone before the resolution it works on is released
    // below.
    ResolutionPacer pacer(*resolution);
    std::optional<std::string> progress = pacer.OpeningLine();
    while (progress) {
      resolutionProgressed.Raise(*progress);
      co_await NextFrame();
      // Another game may have been opened during the wait, and paying into that one would be
      // wrong.
      if (!resolution->IsStillInTheGame()) break;
      progress = pacer.WorkForOneFrame();
    }
    paid = pacer.IsDone();
  } catch (const std::exception& failure) {
    // The failure goes no further, so the end signal below is still raised, with `paid` false.
    Log::Error("the expedition could not be resolved: {}", failure.what());
  }
  // Released before the signal and the save, so that both happen with `IsResolvingExpedition`
  // already false.
  resolution.reset();
  resolutionEnded.Raise(paid);
  // Once the results screen has counted the homecoming, a crash must not bring the party back to be welcomed again.
  if (paid) SaveManager::Instance->SaveIfAutosaving();
}

}  // namespace qm
