/*
 * Passes notifications to the device's service and turns its numeric ids into text and back. Each
 * function that reaches the service goes through `Channel`, so the channel is registered before it
 * is used. Only sending looks at the player's option: notifications already scheduled can still be
 * cancelled while it is off.
 */
#include "frame/notifications/notification_manager.h"

#include <optional>

#include "engine/platform/platform.h"
#include "save/save_file.h"
#include "save/xml_helper.h"

namespace qm::NotificationManager {
namespace {

constexpr std::string_view kChannelID = "vemra";
constexpr int kNoNotification = -1;

/// The device's service, with the game's channel registered: once for each run of the game, on first use.
Notifications& Channel() {
  static Ref<SaveFile> registeredFor;
  Notifications& service = Platform::Current().Notifier();
  if (!registeredFor) {
    service.RegisterChannel({.id = std::string(kChannelID), .name = "Quillmere", .description = "All Notifications"});
    registeredFor = SaveFile::Instance;
  }
  return service;
}

}  // namespace

std::string SendNotification(std::string_view title, std::string_view text, DateTime fireTime) {
  if (!SaveFile::Instance->showNotificationsOption) return {};
  const Notification notification{std::string(title), std::string(text), fireTime, "icon", "logo"};
  return std::to_string(Channel().Schedule(notification, kChannelID));
}

void CancelNotification(std::string_view id) {
  // The empty id that `SendNotification` returns with the option off holds no number, so it
  // becomes -1 and nothing is cancelled.
  const int number = XmlHelper::Parse<int>(id).value_or(kNoNotification);
  if (number != kNoNotification) Channel().Cancel(number);
}

void CancelAllScheduledNotifications() { Channel().CancelAll(); }

}  // namespace qm::NotificationManager
