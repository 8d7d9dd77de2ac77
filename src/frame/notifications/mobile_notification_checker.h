#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/component.h"

namespace qm {

/// Asks once for leave to show notifications. They are scheduled whatever the answer.
class MobileNotificationChecker : public Component {
 public:
  void OnStart() override { Platform::Current().Notifier().RequestPermission("android.permission.POST_NOTIFICATIONS"); }
};

}  // namespace qm
