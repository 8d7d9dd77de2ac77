/*
 * Runs the game frame by frame on a simulated platform and turns what it logs into exceptions.
 * Time passes only through Step, on which Wait, Await and Start all rest; log lines gather in a
 * list while the game runs and are thrown once the frame is over. Restart and Kill replace the
 * game but keep the platform, so its files and clock carry over to the next one. Shot and Audit
 * look at the screen as the last step left it.
 */
#include "pilot/pilot.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "app/game.h"
#include "app/game_content.h"
#include "engine/platform/desktop/gl_window.h"
#include "engine/scene/object.h"
#include "engine/storage/save_store.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_painter.h"
#include "engine/ui/ui_inspector.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tree.h"
#include "frame/menu_manager.h"
#include "pilot/object_path.h"
#include "save/options_file.h"
#include "save/save_file_names.h"

namespace qm {
namespace {

/// A press leaves a ripple that takes a quarter of a second to fade, and a picture taken just after a press would show
/// it over whatever lay under the pointer. The picture is of the screen, not of the presses made to reach it.
class RipplesLeftOut {
 public:
  // The objects are held by plain pointers until the destructor gives them back their alpha, so
  // the game must not step while this lives.
  RipplesLeftOut() {
    for (Object* ripple : FindObjects("cursor/clickEffects")) shown_.emplace_back(ripple, ripple->Alpha());
    for (const auto& [ripple, alpha] : shown_) ripple->SetAlpha(0);
  }
  RipplesLeftOut(const RipplesLeftOut&) = delete;
  RipplesLeftOut& operator=(const RipplesLeftOut&) = delete;
  ~RipplesLeftOut() {
    for (const auto& [ripple, alpha] : shown_) ripple->SetAlpha(alpha);
  }

 private:
  std::vector<std::pair<Object*, float>> shown_;
};

/// The purse and the overview's button stand in front of every screen, so neither may lie over a control of the screen
/// beneath that a press would reach were they not there.
std::vector<std::string> FaultsOfTheCorner() {
  using Placed = WidgetTree::Placed;
  WidgetTree& tree = UiSystem::Current().Tree();
  const std::vector<Placed>& placed = tree.PlacedWidgets();
  std::vector<const Object*> corners;
  for (const char* path : {"currency", "overview/mainButton"}) {
    for (const Object* corner : FindObjects(path)) corners.push_back(corner);
  }
  // Covers the pieces inside a corner as well as the corner itself.
  const auto inCorner = [&](const Placed& entry) {
    return std::ranges::any_of(corners, [&](const Object* corner) { return entry.widget->Owner().IsInside(*corner); });
  };
  const auto boxOf = [](const Placed& entry) { return entry.widget->ScreenRect().Intersection(entry.clip); };
  // Whether a press at the point would reach the control at that index, were the corner's pieces not shown.
  const auto reaches = [&](std::size_t index, Vec2 point) {
    // Goes from the front backwards, and the first widget that takes presses at the point decides.
    // It counts as reaching the control when it is the control's own object or one inside it.
    for (std::size_t front = placed.size() - 1; front > index; --front) {
      const Placed& entry = placed[front];
      if (entry.inPopUp || entry.passive || entry.isOverlay || inCorner(entry)) continue;
      if (!entry.widget->Blocks() && !entry.widget->Owner().Get<Button>()) continue;
      if (boxOf(entry).Contains(point)) return entry.widget->Owner().IsInside(placed[index].widget->Owner());
    }
    return true;
  };
  std::vector<std::string> faults;
  for (std::size_t cornerIndex = 0; cornerIndex < placed.size(); ++cornerIndex) {
    const Placed& corner = placed[cornerIndex];
    const Object& owner = corner.widget->Owner();
    // A corner that has faded out entirely covers nothing.
    if (corner.isOverlay || corner.alpha <= 0 || std::ranges::find(corners, &owner) == corners.end()) continue;
    // Only what is drawn behind it; a layer in front, such as the options, hides the corner itself.
    for (std::size_t index = 0; index < cornerIndex; ++index) {
      const Placed& control = placed[index];
      if (control.inPopUp || inCorner(control) || !tree.IsKeptClear(control)) continue;
      const Rect overlap = boxOf(control).Intersection(boxOf(corner));
      if (overlap.IsEmpty()) continue;
      // The trial points are shares of the overlap, not of the control: a share of (0.5, 0.5) in
      // an overlap at (100, 20) that is 40 by 10 presses at (120, 25). One that gets through is
      // enough for a fault.
      if (std::ranges::any_of(WidgetTree::kPressTrials,
                              [&](Vec2 share) { return reaches(index, overlap.min + overlap.Size() * share); })) {
        faults.push_back(
            fmt::format("{}: lies over {}, which can be pressed", owner.Path(), control.widget->Owner().Path()));
      }
    }
  }
  return faults;
}

}  // namespace

// The redirect is declared after the two lists that its callback uses, so they exist before the
// first line can arrive. The platform has to be filled in before Start, which builds the game on
// it.
Pilot::Pilot(PilotOptions options)
    : options_(std::move(options)),
      redirect_([this](LogLevel level, std::string_view line) { NoteLogLine(level, line); }) {
  platform.seed = options_.seed;
  platform.realDataFolder = options_.dataFolder;
  platform.realCacheFolder = options_.cacheFolder;
  platform.mobile = options_.mobile;
  platform.language = options_.language;
  Resize(options_.size);
  if (options_.interfaceStep) WriteInterfaceStep(*options_.interfaceStep);
  // The pad wins over touch when both options are set.
  hands.device = options_.pad ? Controller::Pad : options_.mobile ? Controller::Touch : Controller::Mouse;
  Start();
}

// Defined here because the header only declares Game and GlWindow, which their unique_ptrs must
// see whole to delete. The game is the last member and so goes first, while the platform and the
// redirect still stand.
Pilot::~Pilot() = default;

void Pilot::WriteInterfaceStep(int step) {
  PlayerOptions options;
  options.uiScaleOption = step;
  SaveStore store(platform.Files(), platform.DataFolder());
  const std::string file = SaveFileNames::Options(SaveFileNames::kVersionNumber);
  const StoreFile contents = OptionsFile::Write(options, options.internalOptionsVersionNumber);
  for (const auto& [key, value] : contents.Entries()) store.Save(file, key, value);
  store.StoreCachedFile(file);
}

// The first step also throws whatever was logged while the game was being built.
void Pilot::Start() {
  game_ = std::make_unique<Game>(platform, options_.content ? *options_.content : GameContent());
  Step();
}

void Pilot::Step() {
  // There is no game when building one threw after Kill had dropped the last.
  if (!game_) throw Error("the game did not start");
  game_->Step();
  ThrowLoggedProblems();
}

void Pilot::Wait(double seconds) {
  Await([] { return false; }, seconds);
}

bool Pilot::Await(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first step and again after the last. With frames of 1/60 s,
  // half a second makes 30 steps and up to 31 tests, and zero seconds makes one test and no step.
  for (int64_t frames = std::llround(seconds / platform.frameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Pilot::Restart(double secondsAway) {
  game_->Close();
  Kill(secondsAway);
}

// The clock moves on while no game exists, so the next one finds the time already gone. Problems
// logged on the way out stay in the list and are thrown by the step in Start.
void Pilot::Kill(double secondsAway) {
  game_.reset();
  platform.EndProcess();
  platform.now = platform.now.AddSeconds(secondsAway);
  Start();
}

std::string Pilot::CurrentMenu() const { return MenuManager::Instance ? MenuManager::Instance->currentMenuID : ""; }

bool Pilot::ShowsText(std::string_view text) const {
  return std::ranges::any_of(VisibleTexts(),
                             [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void Pilot::Audit() const {
  // A pop-up so often comes with a change of the guild's money, a build's cost or a quest's pay, that it must leave the
  // purse in view.
  std::vector<std::string> faults = AuditWidgets(FindObjects("currency/playerPanel"));
  // Both kinds of fault are gathered before throwing, so one error lists them all.
  std::ranges::move(FaultsOfTheCorner(), std::back_inserter(faults));
  if (!faults.empty()) throw Error("the screen has faults:\n  {}", fmt::join(faults, "\n  "));
}

void Pilot::Shot(const std::filesystem::path& file) {
  if (!graphics_) graphics_ = std::make_unique<GlWindow>("Pilot", GlWindow::Mode::Offscreen);
  // An absolute `file` replaces the shot folder altogether, as the path operator does.
  const std::filesystem::path target = std::filesystem::absolute(options_.shotFolder / file);
  std::filesystem::create_directories(target.parent_path());
  {
    // The inner scope gives the ripples their alpha back before anything below can throw or audit
    // the screen.
    const RipplesLeftOut ripplesLeftOut;
    game_->Painter().SavePng(target);
  }
  ThrowLoggedProblems();
  if (options_.auditShots) Audit();
}

ScreenPainter& Pilot::Painter() { return game_->Painter(); }

void Pilot::Resize(Resolution size) {
  platform.display.windowSize = platform.display.screenSize = size;
  // Leaves the new size as the last and widest mode, listed once. For 1280x720 this drops 1280x600
  // for its width and 1024x768 for its height, while 1024x720 stays.
  std::erase_if(platform.display.resolutions, [size](const ScreenMode& other) {
    return other.size.width >= size.width || other.size.height > size.height;
  });
  platform.display.resolutions.push_back({size, platform.display.refreshRate});
}

// Only notes the line; the throw waits for ThrowLoggedProblems. A line is judged when it arrives,
// so a later Allow does not clear one already noted.
void Pilot::NoteLogLine(LogLevel level, std::string_view line) {
  const auto isIn = [line](const std::string& text) { return line.find(text) != line.npos; };
  if (level == LogLevel::Info || std::ranges::any_of(allowed_, isIn)) return;
  problems_.push_back(fmt::format("{}{}", Log::Prefix(level), line));
}

void Pilot::ThrowLoggedProblems() {
  // The list is emptied as it is thrown, so a caller that catches the error does not meet the same
  // lines again at the next step.
  if (!problems_.empty()) throw Error("the game logged\n  {}", fmt::join(std::exchange(problems_, {}), "\n  "));
}

Resolution ParseSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  Resolution size;
  char more = 0;
  // The last field catches anything left over: "1280x720p" fills three fields and is refused. Five
  // digits at most keep each number within an int.
  const int fields = std::sscanf(std::string(text).c_str(), "%5dx%5d%c", &size.width, &size.height, &more);
  if (fields != 2 || std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLongestSide) {
    throw Error("'{}' is not a size such as 1280x720", text);
  }
  return size;
}

}  // namespace qm
