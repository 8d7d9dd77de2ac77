// Whatever the options file holds, the game starts with options that it would write and read back unchanged.

#include <zlib.h>

#include "fuzz/fuzz_world.h"
#include "save/save_file.h"
#include "save/save_manager.h"

using namespace qm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SimulatedPlatform& platform = FuzzWorld().platform;
  SaveManager& saves = *SaveManager::Instance;
  PlayerOptions& options = *SaveFile::Instance;

  // Each input is also tried with a true checksum, which the fuzzer would never hit on.
  const std::string input = FuzzInput(data, size);
  for (const std::string& bytes : {input, fmt::format("{}end {:08x}\n", input, crc32_z(0, data, size))}) {
    platform.files.files = {{SaveManager::GetFullPath(saves.GetOptionsSaveFile()), bytes}};
    options = PlayerOptions();
    saves.LoadOptions();
    Promise(options.musicVolumeOption >= 0 && options.musicVolumeOption <= 100, "the volume is out of range");

    PlayerOptions loaded = options;
    loaded.internalOptionsVersionNumber = saves.internalVersionNumber;
    saves.SaveOptions();
    options = PlayerOptions();
    saves.LoadOptions();
    Promise(options == loaded, "the options changed on their way through the file");
  }
  return 0;
}
