/*
 * Sends notifications through the manager and checks which ones the simulated platform holds as
 * scheduled, before and after they are cancelled by ID.
 */
#include "frame/notifications/notification_manager.h"

#include <gtest/gtest.h>

#include "save/save_file.h"
#include "support/rules_test.h"

namespace qm {
namespace {

using NotificationManagerTest = RulesTest;

TEST_F(NotificationManagerTest, SchedulesWhileTheOptionIsOnAndCancelsByItsText) {
  const auto& scheduled = platform.notifications.scheduled;
  const std::string first = NotificationManager::SendNotification("Home", "At last", platform.now);
  const std::string second = NotificationManager::SendNotification("Home", "Again", platform.now);
  // Both sends share one channel.
  EXPECT_EQ(platform.notifications.channels.size(), 1u);

  SaveFile::Instance->showNotificationsOption = false;
  EXPECT_EQ(NotificationManager::SendNotification("Home", "Unseen", platform.now), "");

  // An empty ID, a negative one and a number with a letter after it must cancel nothing. Only the
  // last ID is a real match, so the second notification remains.
  for (const std::string& id : {std::string(), std::string("-1"), second + "x", first})
    NotificationManager::CancelNotification(id);
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled.at(std::stoi(second)).text, "Again");

  NotificationManager::CancelAllScheduledNotifications();
  EXPECT_TRUE(scheduled.empty());
}

}  // namespace
}  // namespace qm
