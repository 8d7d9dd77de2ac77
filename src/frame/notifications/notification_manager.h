#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

/// Tells the player, through the device, that an expedition has come home. Ids are text so that a save can hold them;
/// the empty text stands for no notification.
namespace qm::NotificationManager {

/// Schedules nothing, and returns the empty id, while the player has notifications off.
std::string SendNotification(std::string_view title, std::string_view text, DateTime fireTime);
void CancelNotification(std::string_view id);
void CancelAllScheduledNotifications();

}  // namespace qm::NotificationManager
