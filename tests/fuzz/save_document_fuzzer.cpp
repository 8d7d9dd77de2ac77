// Whatever a slot holds, it either opens no game, or opens one that can be played with, saved and loaded again.

#include "fuzz/save_loading.h"

using namespace qm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWorld();
  FuzzLoading(FuzzInput(data, size));
  return 0;
}
