#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/silent_audio_device.h"
#include "engine/platform/display.h"
#include "engine/platform/notifications.h"

namespace qm {

/// A screen whose every setting a test can read and set.
class SimulatedDisplay : public Display {
 public:
  Resolution WindowSize() const override { return windowSize; }
  Resolution ScreenSize() const override { return screenSize; }
  std::vector<ScreenMode> Resolutions() const override { return resolutions; }
  RefreshRate CurrentRefreshRate() const override { return refreshRate; }
  bool IsFullScreen() const override { return fullScreen; }
  void SetResolution(Resolution size, bool full, std::optional<RefreshRate> rate) override;
  bool HasFocus() const override { return focused; }
  void SetVerticalSync(bool on) override { verticalSync = on; }
  void SetKeepAwake(bool on) override { keepAwake = on; }
  void ShowSystemPointer(bool shown) override { systemPointerShown = shown; }

  Resolution windowSize{1280, 720};
  Resolution screenSize{1280, 720};
  std::vector<ScreenMode> resolutions{{{800, 600}, {60, 1}}, {{1024, 576}, {60, 1}}, {{1280, 720}, {60, 1}}};
  RefreshRate refreshRate;
  bool fullScreen = false;
  bool focused = true;
  bool verticalSync = true;
  bool keepAwake = false;
  bool systemPointerShown = true;
};

/// Speakers that note what was played, whether or not there is such a clip.
class SimulatedSpeakers : public SilentAudioDevice {
 public:
  struct Playing {
    ClipKind kind;
    std::string clip;
    /// As they were at the start.
    Settings settings;
  };

  std::unique_ptr<Voice> Play(ClipKind kind, std::string_view clip, const Settings& settings) override;
  int TimesPlayed(std::string_view clip) const;

  /// The latest few thousand, oldest first.
  std::deque<Playing> played;
};

class SimulatedNotifications : public Notifications {
 public:
  void RequestPermission(std::string_view permission) override { permissionsAsked.emplace_back(permission); }
  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  /// Throws when the channel was never registered.
  int Schedule(const Notification& notification, std::string_view channelID) override;
  void Cancel(int id) override { scheduled.erase(id); }
  void CancelAll() override { scheduled.clear(); }

  std::vector<std::string> permissionsAsked;
  std::vector<NotificationChannel> channels;
  std::map<int, Notification> scheduled;

 private:
  int lastID_ = 0;
};

}  // namespace qm
