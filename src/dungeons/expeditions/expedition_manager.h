#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "dungeons/expeditions/expedition_data.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"
#include "frame/singleton.h"

namespace qm {

class Expedition;
class ExpeditionResolution;

/// Watches the clock for the expeditions under way, resolves them when they come home, and holds the run report.
class ExpeditionManager : public Singleton<ExpeditionManager> {
 public:
  /// The report of the latest run or expedition; blank before the first.
  ExpeditionData dungeonExpeditionData;
  float progressTimer = 0;

  Signal<> expeditionFinished;
  Signal<> resolutionStarted;
  /// Carries the line for the progress panel.
  Signal<const std::string&> resolutionProgressed;
  /// Follows every start; true when the rewards are paid and the report is ready to be shown.
  Signal<bool> resolutionEnded;

  void OnFrame() override;

  void StartNewDungeonExpeditionData(const std::vector<int>& partyIDs, std::string_view dungeonID);
  /// The visits won so far in a live run that has not lost one.
  int GetTotalSuccessStreak() const;

  bool IsCharacterOnAnExpedition(const Character& character) const;
  std::shared_ptr<Expedition> GetExpeditionCharacterIsIn(const Character& character) const;
  int GetAmountOfOngoingExpeditions() const;
  int GetAmountOfCompletedExpeditions() const;
  int TimeLeftInExpedition(const Character& character) const;
  /// Hours, minutes and seconds with grey leading zeros: of `overrideTime` when above 0, else of the character's wait.
  std::string FullTimeLeftInExpedition(const Character* character, int overrideTime) const;

  /// The chance that one simulated run succeeds, not limited to 1.
  static float GetExpeditionChance(int partyEP, int dungeonEP);
  static float GetPartyMagicFind(const std::vector<CharacterPtr>& party);

  /// Turns the time an expedition was away into rewards, over as many frames as it takes. Ignored while another is
  /// being resolved, during a live run, and for an expedition that is already home.
  void ConvertExpeditionToDungeonData(std::shared_ptr<Expedition> expedition);
  /// While this holds, the rewards are partly paid: the game must not be saved, nor a run started.
  bool IsResolvingExpedition() const { return !resolution_.expired(); }

 private:
  Routine RunExpeditionToDungeonDataConversion(std::shared_ptr<ExpeditionResolution> resolution);

  std::weak_ptr<ExpeditionResolution> resolution_;  // owned by its routine, so it ends however that does
};

}  // namespace qm
