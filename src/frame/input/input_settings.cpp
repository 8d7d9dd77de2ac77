/*
 * Loads and stores the key bindings together with a version number, and goes back to the defaults
 * when the stored file does not fit.
 */
#include "frame/input/input_settings.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/save_store.h"

namespace qm {
namespace {

constexpr std::string_view kVersionKey = "Version";
constexpr std::string_view kBindingsKey = "Data";

}  // namespace

void InputSettings::LoadInput() {
  SaveStore& store = SaveStore::Current();
  InputBindings& bindings = Input::Current().bindings;
  if (!store.FileExists(SaveName)) return;
  try {
    if (store.Load<int>(SaveName, kVersionKey, -1) == Version) {
      return bindings.FromTable(store.Load<StringTable>(SaveName, kBindingsKey));
    }
  } catch (const Error& error) {
    Log::Info("The saved controls cannot be read: {}", error.what());
  }
  // Reached on a version mismatch and after a read error alike; the reset also clears away
  // bindings that a failed load may have half applied.
  bindings.ResetToDefaults();
  store.DeleteFile(SaveName);
}

void InputSettings::SaveInput() {
  SaveStore& store = SaveStore::Current();
  store.Save(SaveName, kVersionKey, Version);
  store.Save(SaveName, kBindingsKey, Input::Current().bindings.ToTable());
  store.StoreCachedFile(SaveName);
}

}  // namespace qm
