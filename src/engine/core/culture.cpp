#include "engine/core/culture.h"

#include "engine/platform/platform.h"

namespace qm {

const Culture& Culture::EnglishUS() {
  static const Culture culture;
  return culture;
}

const Culture& Culture::Device() { return Platform::Exists() ? Platform::Current().DeviceCulture() : EnglishUS(); }

}  // namespace qm
