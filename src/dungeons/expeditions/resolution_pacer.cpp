/*
 * Works through the stage table in order, and each call to WorkForOneFrame does about a sixtieth
 * of a second of work and returns the text to show next. stage_ picks the row, pieces_ stays empty
 * until that row's `begin` has run, and piece_ counts the pieces done. A last call, after all the
 * stages, finishes the resolution and returns nothing.
 */
#include "dungeons/expeditions/resolution_pacer.h"

#include <string_view>

#include "dungeons/expeditions/expedition_resolution.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/platform/platform.h"

namespace qm {
namespace {

constexpr double kWorkSecondsPerFrame = 1.0 / 60;

/// A stretch of the work: `begin` prepares it and says how many pieces it has.
struct ResolutionStage {
  std::string_view openingText;  // shown before a `begin` that takes a while
  int (ExpeditionResolution::*begin)();
  std::string_view progressText;
  void (ExpeditionResolution::*doPiece)(int index);
};

constexpr ResolutionStage kResolutionStages[] = {
    {"EquipmentMenuCalculatingTitle", &ExpeditionResolution::SetUp, "ExpeditionsMenuCalculatingDungeonData",
     &ExpeditionResolution::SimulateRun},
    {{},
     &ExpeditionResolution::MusterParty,
     "ExpeditionsMenuCalculatingCharacterExp",
     &ExpeditionResolution::TrainMember},
    {"ExpeditionsMenuCalculatingItemDrops", &ExpeditionResolution::DrawDrops, "ExpeditionsMenuGeneratingItems",
     &ExpeditionResolution::MakeItem},
};

}  // namespace

std::string ResolutionPacer::OpeningLine() const { return Localize(kResolutionStages[0].openingText); }

std::optional<std::string> ResolutionPacer::WorkForOneFrame() {
  // stage_ stays at the count from here on, so the caller must stop at the first empty result:
  // another call would run Finish again.
  if (stage_ == Count(kResolutionStages)) {
    resolution_.Finish();
    done_ = true;
    return std::nullopt;
  }
  if (!pieces_) return BeginStage();

  Platform& platform = Platform::Current();
  const double deadline = platform.SteadySeconds() + kWorkSecondsPerFrame;
  while (piece_ < *pieces_) {
    std::invoke(kResolutionStages[stage_].doPiece, resolution_, piece_++);
    // The clock is read after a piece, so even a slow frame completes one. The last piece skips
    // this return, since with 3 pieces the line would otherwise announce piece 4 of 3.
    if (piece_ < *pieces_ && platform.SteadySeconds() >= deadline) return ProgressLine();
  }

  pieces_.reset();
  if (++stage_ == Count(kResolutionStages)) return Localize("ExpeditionsMenuFinalizing");
  const std::string_view openingText = kResolutionStages[stage_].openingText;
  // An opening text gets a frame on screen before its slow `begin` runs in the next call.
  return openingText.empty() ? BeginStage() : Localize(openingText);
}

std::string ResolutionPacer::BeginStage() {
  pieces_ = std::invoke(kResolutionStages[stage_].begin, resolution_);
  piece_ = 0;
  return ProgressLine();
}

std::string ResolutionPacer::ProgressLine() const {
  return Localize(kResolutionStages[stage_].progressText,
                  {{"C", std::to_string(piece_ + 1)}, {"M", std::to_string(*pieces_)}});
}

}  // namespace qm
