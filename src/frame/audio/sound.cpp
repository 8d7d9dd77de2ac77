/*
 * Fills sounds and footstep sets from data records, where a floor must name its type and end up
 * with at least one sound.
 */
#include "frame/audio/sound.h"

#include "engine/data/record_reader.h"

namespace qm {

void Sound::Read(RecordReader& in) {
  soundID = in.Id();
  in.Field("volume", volume);
  in.Field("pitch", pitch);
  in.Field("pitchVariance", pitchVariance);
}

void StepSoundInfo::Read(RecordReader& in) {
  in.Require("soundType", soundType);
  in.Field("soundIDs", soundIDs);
  if (soundIDs.empty()) in.Fail("a floor needs at least one footstep");
}

}  // namespace qm
