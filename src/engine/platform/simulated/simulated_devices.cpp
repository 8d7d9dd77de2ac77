/*
 * Stands in for a screen, speakers and a notification service by writing each request into fields
 * that a test can read back.
 */
#include "engine/platform/simulated/simulated_devices.h"

#include <algorithm>

#include "engine/core/error.h"

namespace qm {

// The rate is taken over only for full screen; a window leaves `refreshRate` as it was.
void SimulatedDisplay::SetResolution(Resolution size, bool full, std::optional<RefreshRate> rate) {
  windowSize = size;
  fullScreen = full;
  if (full && rate) refreshRate = *rate;
}

std::unique_ptr<AudioDevice::Voice> SimulatedSpeakers::Play(ClipKind kind, std::string_view clip,
                                                            const Settings& settings) {
  // Past this count the oldest entry drops out, so TimesPlayed sees only the latest 4096.
  constexpr std::size_t kRemembered = 4096;
  if (played.size() == kRemembered) played.pop_front();
  played.push_back({kind, std::string(clip), settings});
  return SilentAudioDevice::Play(kind, clip, settings);
}

int SimulatedSpeakers::TimesPlayed(std::string_view clip) const {
  return static_cast<int>(std::ranges::count(played, clip, &Playing::clip));
}

int SimulatedNotifications::Schedule(const Notification& notification, std::string_view channelID) {
  // Checked before the id is raised, so a refused notification uses up no number.
  if (std::ranges::find(channels, channelID, &NotificationChannel::id) == channels.end()) {
    throw Error("no notification channel '{}'", channelID);
  }
  scheduled[++lastID_] = notification;
  return lastID_;
}

}  // namespace qm
