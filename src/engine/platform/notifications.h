#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace qm {

/// A kind of notification, which the player can manage in the system's settings.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  /// From 0, never shown, to 4, interrupting.
  int importance = 3;
  bool canBypassDoNotDisturb = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  bool publicOnLockScreen = false;
};

struct Notification {
  std::string title;
  std::string text;
  DateTime fireTime;
  std::string smallIcon;
  std::string largeIcon;
};

/// The device's service for messages that appear outside the game's window at a set time.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RequestPermission(std::string_view permission) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;

  /// Returns a positive id that no notification of an earlier run has.
  virtual int Schedule(const Notification& notification, std::string_view channelID) = 0;
  /// An unknown id is no error.
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace qm
