#include "app/registry/registry.h"
#include "frame/audio/audio_manager.h"
#include "frame/focus_frame_capper.h"
#include "frame/gameplay_manager.h"
#include "frame/global_routine_host.h"
#include "frame/menu_info.h"
#include "frame/menu_manager.h"
#include "frame/notifications/mobile_notification_checker.h"

namespace qm {

void Registry::AddFrame() {
  kinds.Add<MenuInfo>();
  kinds.Add<Sound>();
  components.Add<GameplayManager, FocusFrameCapper, GlobalRoutineHost, MenuManager, AudioManager>();
  components.Add<MobileNotificationChecker>();
}

}  // namespace qm
