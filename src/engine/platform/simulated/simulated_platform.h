#pragma once

#include <functional>
#include <set>
#include <utility>

#include "engine/platform/platform.h"
#include "engine/platform/simulated/simulated_devices.h"
#include "engine/storage/disk_file_system.h"
#include "engine/storage/memory_file_system.h"

namespace qm {

/// A device made of plain fields, for tests and the pilot to script and to inspect. Its time moves only with the
/// frames, so a run is the same every time. It outlives the games started on it, as a real device does.
class SimulatedPlatform : public Platform {
 public:
  float BeginFrame() override;
  std::vector<InputEvent> TakeInputEvents() override { return std::exchange(events_, {}); }
  double SteadySeconds() override { return steadySeconds_ += secondsPerClockReading; }

  DateTime Now() const override { return now; }
  int UtcOffsetAt(DateTime instant) const override { return timeZone(instant); }
  std::uint64_t NewRandomSeed() override { return seed++; }

  FileSystem& Files() override;
  std::filesystem::path DataFolder() const override { return realDataFolder.empty() ? "/data" : realDataFolder; }
  std::filesystem::path CacheFolder() const override { return realCacheFolder; }

  Display& Screen() override { return display; }
  AudioDevice& Speakers() override { return speakers; }
  Notifications& Notifier() override { return notifications; }

  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(std::string_view text) override;
  void StartTextInput(Vec2, Vec2) override { typing = true; }
  void StopTextInput() override { typing = false; }

  bool IsMobile() const override { return mobile; }
  float BatteryLevel() const override { return batteryLevel; }
  SystemLanguage DeviceLanguage() const override { return language; }
  void OpenLink(std::string_view url) override { openedLinks.emplace_back(url); }

  /// The next frame receives it. A key event also tells the Control and Shift keys sent down and not yet up, as a
  /// keyboard does.
  void Send(InputEvent event);
  /// Forgets what belonged to the game that just ended; files, clocks and notifications stay.
  void EndProcess();

  float frameSeconds = 1.0f / 60;
  /// How long work seems to take between two looks at the steady clock.
  double secondsPerClockReading = 0.0001;
  DateTime now = DateTime::FromUtc({2030, 6, 1, 12, 0, 0});
  std::function<int(DateTime)> timeZone = [](DateTime) { return 0; };
  std::uint64_t seed = 1;

  MemoryFileSystem files;
  /// When set, this folder of the real disk is used in place of `files`.
  std::filesystem::path realDataFolder;
  /// A folder of the real disk for the cache; none is kept when it is empty.
  std::filesystem::path realCacheFolder;

  SimulatedDisplay display;
  SimulatedSpeakers speakers;
  SimulatedNotifications notifications;

  std::string clipboard;
  bool clipboardWorks = true;
  bool typing = false;
  bool mobile = false;
  float batteryLevel = -1;
  SystemLanguage language = SystemLanguage::English;
  std::vector<std::string> openedLinks;

 private:
  DiskFileSystem disk_;
  std::vector<InputEvent> events_;
  std::set<Key> heldModifiers_;
  double steadySeconds_ = 0;
};

}  // namespace qm
