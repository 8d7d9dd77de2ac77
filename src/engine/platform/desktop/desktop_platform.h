#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/desktop/desktop_notifications.h"
#include "engine/platform/desktop/event_pump.h"
#include "engine/platform/desktop/gl_window.h"
#include "engine/platform/desktop/user_data_folder.h"
#include "engine/platform/platform.h"
#include "engine/storage/disk_file_system.h"

namespace qm {

/// A Linux desktop, through SDL, OpenAL and D-Bus.
class DesktopPlatform : public Platform {
 public:
  /// Reads from the player's data folder how the window is to open; nothing opens it as a window of the first size.
  using WindowPlanReader = std::function<std::optional<WindowPlan>(FileSystem& files, const std::filesystem::path&)>;

  /// Opens the window. Throws, in words meant for the player, when the game cannot run here.
  DesktopPlatform(const std::string& appName, const std::filesystem::path& icon, const WindowPlanReader& readPlan);
  ~DesktopPlatform() override;

  /// Tells the player in a window of its own, and waits until it is closed. Nothing happens where there is no display.
  static void ShowError(const std::string& title, const std::string& text);

  float BeginFrame() override;
  std::vector<InputEvent> TakeInputEvents() override;
  double SteadySeconds() override;

  DateTime Now() const override;
  int UtcOffsetAt(DateTime instant) const override;
  std::uint64_t NewRandomSeed() override;

  FileSystem& Files() override { return disk_; }
  std::filesystem::path DataFolder() const override { return dataFolder_.Path(); }
  std::filesystem::path CacheFolder() const override { return cacheFolder_; }

  Display& Screen() override { return window_; }
  AudioDevice& Speakers() override { return *speakers_; }
  Notifications& Notifier() override { return notifications_; }

  std::string Clipboard() const override;
  void SetClipboard(std::string_view text) override;
  void StartTextInput(Vec2 topLeft, Vec2 size) override;
  void StopTextInput() override;

  bool IsMobile() const override { return false; }
  float BatteryLevel() const override { return batteryLevel_; }
  SystemLanguage DeviceLanguage() const override;
  void OpenLink(std::string_view url) override;

  GlWindow& Window() { return window_; }
  /// Whether the system has lost the window's picture since the last call.
  bool TakeExposed();
  bool HadInputThisFrame() const { return hadInput_; }

 private:
  void ReadBattery();

  // The folder comes first, for the window opens as the options in it say.
  UserDataFolder dataFolder_;
  std::filesystem::path cacheFolder_;
  DiskFileSystem disk_;
  GlWindow window_;
  EventPump pump_;
  std::unique_ptr<AudioDevice> speakers_;
  DesktopNotifications notifications_;
  std::vector<InputEvent> events_;
  bool exposed_ = true;
  bool hadInput_ = false;
  double frameStart_ = 0;
  double nextBatteryReading_ = 0;
  float batteryLevel_ = -1;
};

}  // namespace qm
