#include "app/registry/registry.h"
#include "save/save_file.h"
#include "save/save_manager.h"

namespace qm {

void Registry::AddSave() { components.Add<SaveFile, SaveManager>(); }

}  // namespace qm
