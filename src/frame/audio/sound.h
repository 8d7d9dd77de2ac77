#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

namespace qm {

class RecordReader;

/// How one sound effect is played. Its clip has the same name as its id.
struct Sound {
  static constexpr std::string_view kKind = "sound";

  std::string soundID;
  float volume = 1;
  float pitch = 1;
  /// Each playing differs in pitch by up to this much, so that a sound heard for hours does not grate.
  float pitchVariance = 0;

  void Read(RecordReader& in);
};

enum class StepSoundType { Default, Gravel, Sand, Water, OldWood };
QM_ENUM_NAMES(StepSoundType, Default, Gravel, Sand, Water, OldWood);

/// The footsteps of one kind of floor.
struct StepSoundInfo {
  StepSoundType soundType = StepSoundType::Default;
  std::vector<const Sound*> soundIDs;

  void Read(RecordReader& in);
};

}  // namespace qm
