/*
 * Registers what saving needs as components: the save file and its manager first, then the title,
 * quit and notice pieces. No definition kinds are added here.
 */
#include "app/registry/registry.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "save/ui/quit_menu.h"
#include "save/ui/save_notices.h"
#include "save/ui/title_load_file_button.h"
#include "save/ui/title_menu.h"
#include "save/ui/titlescreen_logo.h"
#include "save/ui/view_world_settings_button.h"

namespace qm {

void Registry::AddSave() {
  components.Add<SaveFile, SaveManager>();
  components.Add<TitleMenu, TitleLoadFileButton, ViewWorldSettingsButton, TitlescreenLogo, QuitMenu, SaveNotices>();
}

}  // namespace qm
