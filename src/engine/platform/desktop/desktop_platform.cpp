/*
 * Joins the engine to a Linux desktop: construction opens the window, the pads, the sound and the
 * notifications, and BeginFrame then drives them once a frame. BeginFrame collects input and
 * lost-picture signs, which stay until TakeInputEvents and TakeExposed fetch and clear them. Most
 * other methods are thin calls to SDL or the C library. ShowError needs no platform object, so it
 * also works when construction has failed.
 */
#include "engine/platform/desktop/desktop_platform.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <random>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/core/strings.h"
#include "engine/platform/desktop/system_locale.h"

namespace qm {
namespace {

constexpr double kBatteryReadingSeconds = 30;

/// The game's process while it shows the window of an error. The window is drawn by a process forked from the game,
/// which must end with the game, even when the game is killed, and not stay on the screen for ever.
std::atomic<pid_t> errorWindowOwner{0};

// Once registered, this runs in the child of later forks too, not just of the error window's. The
// child inherits the owner as it stood at the fork: outside ShowError that is 0, and the child is
// left alone.
void EndWithTheGameInAChild() {
  const pid_t game = errorWindowOwner.load();
  if (game == 0) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The game may have ended before it was asked.
  if (::getppid() != game) ::_exit(EXIT_FAILURE);
}

std::unique_ptr<AudioDevice> OpenSpeakersOrSilence() {
  if (auto mixer = Mixer::OpenSpeakers()) return mixer;
  Log::Info("there is no sound card, so the game is silent");
  return std::make_unique<SilentAudioDevice>();
}

// The seconds count from the clock's own epoch. For the system clock that is Unix time; for the
// steady clock the start is arbitrary, so only differences between two readings mean anything.
template <typename Clock>
double SecondsOn() {
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

// Members are built in the order the class declares them, not the order written here: the plan
// reader uses `disk_` and `dataFolder_`, and the pump refers to `window_`, so those must stand
// earlier. The lambda copies the name and the icon because it outlives the constructor's
// arguments.
DesktopPlatform::DesktopPlatform(const std::string& appName, const std::filesystem::path& icon,
                                 const WindowPlanReader& readPlan)
    : dataFolder_(Lowercased(appName)),
      cacheFolder_(UserCacheFolder(Lowercased(appName))),
      window_(appName, GlWindow::Mode::OnScreen, readPlan(disk_, dataFolder_.Path())),
      pump_(window_),
      speakers_(OpenSpeakersOrSilence()),
      notifications_(disk_, dataFolder_.Path() / "notifications", DesktopPlatform::Now(),
                     [appName, icon](const Notification& due) { ShowOnSessionBus(appName, icon, due); }) {
  window_.SetIcon(icon);
  ReadBattery();
}

DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::ShowError(const std::string& title, const std::string& text) {
  static std::once_flag inChildren;
  // A fork handler cannot be taken back, so a second error must not register it again.
  std::call_once(inChildren, [] { ::pthread_atfork(nullptr, nullptr, &EndWithTheGameInAChild); });
  // This must be set before SDL forks, for the child reads its own copy.
  errorWindowOwner = ::getpid();
  // Without a display this fails, and the terminal has been told already.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
  errorWindowOwner = 0;
}

float DesktopPlatform::BeginFrame() {
  EventPump::Harvest harvest = pump_.Poll();
  if (harvest.closeRequested) Quit();
  exposed_ |= harvest.exposed;
  // This tells of the latest poll only, while `events_` keeps growing until it is taken.
  hadInput_ = !harvest.input.empty();
  events_.insert(events_.end(), harvest.input.begin(), harvest.input.end());

  speakers_->Update();
  notifications_.ShowThoseDue(Now());
  const double now = SteadySeconds();
  if (now >= nextBatteryReading_) ReadBattery();
  const double last = std::exchange(frameStart_, now);
  // The first frame has no predecessor and reports 0. After that, a frame begun at 12.000 and the
  // next at 12.016 give 0.016.
  return last > 0 ? static_cast<float>(now - last) : 0;
}

std::vector<InputEvent> DesktopPlatform::TakeInputEvents() { return std::exchange(events_, {}); }

bool DesktopPlatform::TakeExposed() { return std::exchange(exposed_, false); }

double DesktopPlatform::SteadySeconds() { return SecondsOn<std::chrono::steady_clock>(); }

DateTime DesktopPlatform::Now() const { return DateTime::FromUnixSeconds(SecondsOn<std::chrono::system_clock>()); }

int DesktopPlatform::UtcOffsetAt(DateTime instant) const {
  // The zone can change under a running game, as on a laptop that travels.
  tzset();
  const std::time_t seconds = instant.UnixSeconds();
  std::tm local{};
  // The offset is the one in force at `instant`, summer time included, in seconds east of UTC: two
  // hours ahead gives 7200. A time that cannot be converted counts as UTC.
  return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::uint64_t DesktopPlatform::NewRandomSeed() {
  std::random_device device;
  // Each draw gives 32 bits, so two fill the seed. The first is widened before the shift, which
  // would otherwise push by the full width of its type.
  return std::uint64_t{device()} << 32 | device();
}

std::string DesktopPlatform::Clipboard() const {
  // SDL allocates the text, and the caller has to free it with SDL's own function.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void DesktopPlatform::SetClipboard(std::string_view text) {
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) throw Error("cannot set the clipboard: {}", SDL_GetError());
}

void DesktopPlatform::StartTextInput(Vec2 topLeft, Vec2 size) {
  // The box comes in pixels and SDL counts in window units: at a density of 2, 200 by 40 pixels
  // become 100 by 20. Fractions are cut off.
  const glm::ivec4 box(glm::vec4(topLeft, size) / window_.PixelDensity());
  SDL_Rect area{box.x, box.y, box.z, box.w};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

void DesktopPlatform::StopTextInput() { SDL_StopTextInput(); }

SystemLanguage DesktopPlatform::DeviceLanguage() const { return ReadSystemLanguage(); }

void DesktopPlatform::OpenLink(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

void DesktopPlatform::ReadBattery() {
  // SDL reports -1 when it knows no charge, as on a machine without a battery, and that passes
  // through as -1; 50 percent becomes 0.5.
  int percent = -1;
  SDL_GetPowerInfo(nullptr, &percent);
  batteryLevel_ = percent < 0 ? -1 : static_cast<float>(percent) / 100;
  nextBatteryReading_ = SteadySeconds() + kBatteryReadingSeconds;
}

}  // namespace qm
