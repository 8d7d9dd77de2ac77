#pragma once

#include <vector>

#include "engine/core/color.h"
#include "frame/singleton.h"

namespace qm {

class RecordReader;

/// The colours that mastery levels are shown in, a new one every 25 levels.
class MasteryManager : public Singleton<MasteryManager> {
 public:
  std::vector<Color> masteryColors;

  void OnWake() override;
  void Read(RecordReader& in);

  Color GetMasteryColor(int masteryLevel) const;
};

}  // namespace qm
