#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "engine/platform/notifications.h"

namespace qm {

class FileSystem;

/// A desktop has no service that waits on the game's behalf, so the game does the waiting: a notification is shown if
/// it falls due while the game runs, in this run or a later one.
class DesktopNotifications : public Notifications {
 public:
  using Show = std::function<void(const Notification&)>;

  /// `file` keeps the waiting notifications between runs; those due before `now` are dropped.
  DesktopNotifications(FileSystem& files, std::filesystem::path file, DateTime now, Show show);

  /// A desktop asks no permission and has no channels.
  void RequestPermission(std::string_view) override {}
  void RegisterChannel(const NotificationChannel&) override {}
  int Schedule(const Notification& notification, std::string_view channelID) override;
  void Cancel(int id) override;
  void CancelAll() override;

  void ShowThoseDue(DateTime now);

 private:
  void ReadWaiting();
  void WriteWaiting();

  FileSystem& files_;
  std::filesystem::path file_;
  Show show_;
  std::map<int, Notification> waiting_;
  int lastID_ = 0;
};

/// Hands a notification to the desktop's notification daemon, if there is one.
void ShowOnSessionBus(const std::string& appName, const std::filesystem::path& icon, const Notification& notification);

}  // namespace qm
