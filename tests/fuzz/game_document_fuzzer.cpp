// The same as the save document's target, against the game's own content rather than the small rules world, so that
// the members, items, dungeons and gods of a real game are what the documents name.

#include "fuzz/save_loading.h"

using namespace qm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RealFuzzWorld();
  FuzzLoading(FuzzInput(data, size));
  return 0;
}
