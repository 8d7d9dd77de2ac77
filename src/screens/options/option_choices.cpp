/*
 * Ties the text ids of the option buttons to fields of PlayerOptions. An id names either a switch,
 * which flips a bool, or one value of a selector, which sets an int. Exists, IsSelected and Choose
 * all look the id up in the two tables here, so a new option of either kind needs only a new row.
 */
#include "screens/options/option_choices.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/lists.h"
#include "save/player_options.h"

namespace qm::OptionChoices {
namespace {

struct Switch {
  std::string_view id;
  bool PlayerOptions::*field;
};

// An id need not be the name of its field: "fpsOption" stands for showFPSOption, and
// "musicEnabledOption" for musicAudioOption.
constexpr Switch kSwitches[] = {
    {"pauseInLootBagOption", &PlayerOptions::pauseInLootBagOption},
    {"cameraBobInDungeonOption", &PlayerOptions::cameraBobInDungeonOption},
    {"flashingEffectsOption", &PlayerOptions::flashingEffectsOption},
    {"autoLockLegendariesOption", &PlayerOptions::autoLockLegendariesOption},
    {"playEncounterMusicOption", &PlayerOptions::playEncounterMusicOption},
    {"seeBonusStatRangesOption", &PlayerOptions::seeBonusStatRangesOption},
    {"seeDamageNumbersOption", &PlayerOptions::seeDamageNumbersOption},
    {"fpsOption", &PlayerOptions::showFPSOption},
    {"reduceFPSUnfocusedOption", &PlayerOptions::reduceFPSUnfocusedOption},
    {"soundEffectsEnabledOption", &PlayerOptions::soundEffectAudioOption},
    {"musicEnabledOption", &PlayerOptions::musicAudioOption},
    {"muteAudioUnfocusedOption", &PlayerOptions::muteWhileUnfocusedOption},
    {"fullscreenModeOption", &PlayerOptions::fullscreenModeOption},
    {"autosaveOption", &PlayerOptions::autosaveOption},
    {"cursorTrailOption", &PlayerOptions::cursorTrailOption},
    {"instantWorldCameraOption", &PlayerOptions::instantWorldCameraOption},
    {"flipScreenOption", &PlayerOptions::flipScreenOption},
    {"showNotificationsOption", &PlayerOptions::showNotificationsOption},
    {"showStartupLogosOption", &PlayerOptions::showStartupLogosOption},
    {"showTooltipsOption", &PlayerOptions::showTooltipsOption},
    {"autoLoseStalematesOption", &PlayerOptions::autoLoseStalematesOption},
    {"characterDungeonAnimationsOption", &PlayerOptions::characterDungeonAnimationsOption},
};

/// Its ids are the stem followed by the place of a value, from 1.
struct Selector {
  std::string_view stem;
  int PlayerOptions::*field;
  std::vector<int> values;
};

// The order of the values decides their ids: "fpsLimitOption4" is 120 and "fpsLimitOption5" is 15.
// Putting a value in the middle would shift the ids after it, so new ones belong at the end.
const Selector kSelectors[] = {
    {"totalEffectsOption", &PlayerOptions::totalEffectsOption, {1, 2, 3, 4}},
    {"textTypeSpeedOption", &PlayerOptions::textTypeSpeedOption, {1, 2, 3, 4}},
    {"fpsLimitOption", &PlayerOptions::fpsLimitOption, {-1, 30, 60, 120, 15}},
    {"partyTargetAiOption", &PlayerOptions::partyTargetAiOption, {1, 2, 3}},
};

struct Pick {
  int PlayerOptions::*field;
  int value;
};

const Switch* FindSwitch(std::string_view optionID) {
  const auto found = std::ranges::find(kSwitches, optionID, &Switch::id);
  // The pointer leads into the constant table, so it stays valid for as long as the program runs.
  return found == std::end(kSwitches) ? nullptr : found;
}

std::optional<Pick> FindPick(std::string_view optionID) {
  for (const Selector& selector : kSelectors) {
    // Exactly one character may follow the stem, which limits a selector to nine values.
    // "totalEffectsOption12" is too long to match.
    if (optionID.size() != selector.stem.size() + 1 || !optionID.starts_with(selector.stem)) continue;
    // '3' - '1' is 2, the third value. A '0' gives -1 and a letter a number far too large, so the
    // place is checked before it is used.
    const int place = optionID.back() - '1';
    if (HasIndex(selector.values, place)) return Pick{selector.field, selector.values[place]};
  }
  return std::nullopt;
}

}  // namespace

bool Exists(std::string_view optionID) { return FindSwitch(optionID) || FindPick(optionID); }

bool IsSelected(const PlayerOptions& options, std::string_view optionID) {
  // The arrow binds first: this takes the field from the table row and then reads that field in
  // the options.
  if (const Switch* toggle = FindSwitch(optionID)) return options.*toggle->field;
  const std::optional<Pick> pick = FindPick(optionID);
  // An unknown id counts as not selected. If the field holds a number that is not among the
  // selector's values, none of its ids is selected.
  return pick && options.*pick->field == pick->value;
}

void Choose(PlayerOptions& options, std::string_view optionID) {
  // A switch is flipped, so choosing it twice restores it, while choosing a selector's value twice
  // changes nothing more. At most one of the two lines acts, since switch ids end in a letter and
  // selector ids in a digit. An unknown id leaves the options as they are.
  if (const Switch* toggle = FindSwitch(optionID)) options.*toggle->field = !(options.*toggle->field);
  if (const std::optional<Pick> pick = FindPick(optionID)) options.*pick->field = pick->value;
}

}  // namespace qm::OptionChoices
