/*
 * Turns the player's options into a keyed store file and back, with both directions walking one
 * table that ties a key to a field and, for some integers, to a test of the permitted values.
 * Reading changes a field only when a fitting value is found, so whatever the caller put there
 * beforehand acts as the default. A separate path reads the same file ahead of the game, just to
 * learn how the window should open, and turns to the defaults when that fails.
 */
#include "save/options_file.h"

#include <variant>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/storage/save_store.h"
#include "frame/cursor/selection_cursor.h"
#include "save/save_file_names.h"

namespace qm::OptionsFile {
namespace {

constexpr std::string_view kVersionKey = "internalversionnumber";
constexpr int kLargestScreenSide = 16'384;

// The bounds are template arguments so that each pair yields a plain function, which fits the
// table's function pointer. Both ends count: `Within<1, 4>` takes 1 and 4 and turns down 0 and 5.
template <int kLowest, int kHighest>
bool Within(int value) {
  return value >= kLowest && value <= kHighest;
}

// A fixed set and not a range: 60 passes, while 75 is turned down and leaves the limit as it was.
bool IsFrameRateLimit(int value) {
  constexpr int kLimits[] = {-1, 15, 30, 60, 120};
  return Contains(kLimits, value);
}

// The valid range depends on the cursor's sprites, so without an instance every choice is turned
// down. A read that is to bring in the cursor choice has to come after the instance exists.
bool IsCursor(int value) {
  return SelectionCursor::Instance && HasIndex(SelectionCursor::Instance->cursorSprites, value);
}

struct OptionField {
  std::string_view key;
  // The alternative held also fixes the stored type: a bool field accepts only a stored bool, an
  // int field only a stored int.
  std::variant<bool PlayerOptions::*, int PlayerOptions::*> member;
  // Null accepts any value of the right type.
  bool (*allows)(int) = nullptr;
};

constexpr OptionField kOptionFields[] = {
    {"OptionPauseInLootBag", &PlayerOptions::pauseInLootBagOption},
    {"OptionCameraBobInDungeon", &PlayerOptions::cameraBobInDungeonOption},
    {"OptionFlashingEffects", &PlayerOptions::flashingEffectsOption},
    {"autoLockLegendariesOption", &PlayerOptions::autoLockLegendariesOption},
    {"OptionPlayEncounterMusic", &PlayerOptions::playEncounterMusicOption},
    {"OptionSeeBonusStatRanges", &PlayerOptions::seeBonusStatRangesOption},
    {"OptionSeeDamageNumbers", &PlayerOptions::seeDamageNumbersOption},
    {"OptionTotalEffects", &PlayerOptions::totalEffectsOption, Within<1, 4>},
    {"OptionSoundEffectsOn", &PlayerOptions::soundEffectAudioOption},
    {"OptionSoundEffectsVolume", &PlayerOptions::soundEffectVolumeOption, Within<0, 100>},
    {"OptionMusicOn", &PlayerOptions::musicAudioOption},
    {"OptionMusicVolume", &PlayerOptions::musicVolumeOption, Within<0, 100>},
    {"OptionMuteWhileUnfocused", &PlayerOptions::muteWhileUnfocusedOption},
    {"OptionShowFPS", &PlayerOptions::showFPSOption},
    {"OptionReduceFPSUnfocused", &PlayerOptions::reduceFPSUnfocusedOption},
    {"OptionTextTypeSpeed", &PlayerOptions::textTypeSpeedOption, Within<1, 4>},
    {"OptionFullscreenMode", &PlayerOptions::fullscreenModeOption},
    {"OptionResolutionWidth", &PlayerOptions::resolutionWidthOption, Within<320, kLargestScreenSide>},
    {"OptionResolutionHeight", &PlayerOptions::resolutionHeightOption, Within<200, kLargestScreenSide>},
    {"OptionFPSLimit", &PlayerOptions::fpsLimitOption, IsFrameRateLimit},
    {"OptionPartyTargetAI", &PlayerOptions::partyTargetAiOption, Within<1, 3>},
    {"OptionAutosave", &PlayerOptions::autosaveOption},
    {"OptionCursorChoice", &PlayerOptions::cursorChoiceOption, IsCursor},
    {"OptionCursorTrail", &PlayerOptions::cursorTrailOption},
    {"OptionInstantWorldCamera", &PlayerOptions::instantWorldCameraOption},
    {"OptionShowTooltips", &PlayerOptions::showTooltipsOption},
    {"OptionAutoLoseStalemates", &PlayerOptions::autoLoseStalematesOption},
    {SaveFileNames::kFlipScreenKey, &PlayerOptions::flipScreenOption},
    {"OptionShowNotifications", &PlayerOptions::showNotificationsOption},
    {SaveFileNames::kShowStartupLogosKey, &PlayerOptions::showStartupLogosOption},
    {"OptionCharacterDungeonAnimations", &PlayerOptions::characterDungeonAnimationsOption},
    // Whoever reads it clamps it to the scales that the device offers.
    {"OptionUIScale", &PlayerOptions::uiScaleOption},
};

template <typename T>
void ReadOption(const StoreFile& file, std::string_view key, T& option, bool (*allows)(int) = nullptr) {
  // `get_if` gives null for a null pointer as well as for another type, so one check covers both a
  // missing key and a mismatched value.
  const T* stored = std::get_if<T>(file.Find(key));
  if (stored && (!allows || allows(*stored))) option = *stored;
}

}  // namespace

StoreFile Write(const PlayerOptions& options, int internalVersionNumber) {
  StoreFile file;
  file.Set("DoesASaveExist", true);
  // Comes from the caller, because the version inside `options` only records what was last read.
  file.Set(kVersionKey, internalVersionNumber);
  for (const OptionField& field : kOptionFields) {
    std::visit([&](auto member) { file.Set(field.key, options.*member); }, field.member);
  }
  return file;
}

void Read(const StoreFile& file, PlayerOptions& options) {
  ReadOption(file, kVersionKey, options.internalOptionsVersionNumber);
  for (const OptionField& field : kOptionFields) {
    std::visit([&](auto member) { ReadOption(file, field.key, options.*member, field.allows); }, field.member);
  }
}

WindowPlan ReadWindowPlan(FileSystem& files, const std::filesystem::path& folder) {
  const SaveStore store(files, folder);
  const std::string file = SaveFileNames::Options(SaveFileNames::kVersionNumber);
  PlayerOptions options;
  try {
    // The first intact file ends the loop, so the backup counts only when the main file is not
    // intact. With neither, the defaults stand.
    for (const std::string& name : {file, SaveFileNames::Backup(file)}) {
      if (!store.IsIntact(name)) continue;
      Read(store.ReadFile(name), options);
      break;
    }
  } catch (const std::exception& error) {
    // The game reads the options again once it runs, and says there what is wrong with them.
    Log::Info("the window opens as it does without options: {}", error.what());
    // Drops anything read before the exception, so that the plan does not rest on a half-read mix.
    options = PlayerOptions();
  }
  WindowPlan plan;
  plan.fullScreen = options.fullscreenModeOption;
  // Both sides are needed. A stored 1920 by 100 gives no size: 100 fails `Within<200, ...>`, the
  // height stays 0, and `plan.size` is left unset here.
  if (options.resolutionWidthOption > 0 && options.resolutionHeightOption > 0) {
    plan.size = Resolution{options.resolutionWidthOption, options.resolutionHeightOption};
  }
  return plan;
}

}  // namespace qm::OptionsFile
