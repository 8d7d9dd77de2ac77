// Whatever is on the clipboard, an import either writes nothing or leaves the slot with a game that loads and that the
// title shows.

#include "fuzz/fuzz_world.h"
#include "save/clipboard_text.h"
#include "save/save_manager.h"
#include "save/ui/slot_header.h"

using namespace qm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SimulatedPlatform& platform = FuzzWorld().platform;
  SaveManager& saves = *SaveManager::Instance;
  saves.SetSaveFileNumber(1);

  // A random text almost never gets past the checksum, so each input is also tried as what the text unpacks to.
  const std::string input = FuzzInput(data, size);
  for (const std::string& text : {input, RunCompression(input)}) {
    platform.files.files.clear();
    platform.clipboard = text;
    if (saves.ImportFromClipboard(1) == SaveManager::ImportResult::Imported) {
      Promise(SlotHeader::Read(1).state == SlotHeader::State::Readable, "the title cannot read an imported game");
      saves.LoadGame();
    } else {
      Promise(platform.files.files.empty(), "a failed import wrote a file");
    }
  }
  return 0;
}
