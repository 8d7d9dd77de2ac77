/*
 * Drives a running game one frame at a time and carries out scene changes between frames. Load
 * requests are only written down; the start of a later step acts on them, at once or after
 * readying the scene while it is held. After that a step takes input, hands it to the receiver and
 * lets the scene run.
 */
#include "engine/engine.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/render/art.h"
#include "engine/scene/scene_library.h"

namespace qm {

// The members lean on their declaration order: `content_` is filled before the others draw on it,
// and `random_` exists before its scope makes it current.
Engine::Engine(Platform& platform, EngineContent content, InputReceiver* receiver)
    : platform_(platform),
      content_(std::move(content)),
      receiver_(receiver),
      definitionsScope_(*content_.definitions),
      random_(platform.NewRandomSeed()),
      randomScope_(random_),
      localization_(content_.textFolder),
      store_(platform.Files(), platform.DataFolder()),
      input_(content_.controls),
      scene_(*content_.scenes) {
  Time::Reset();
  Art::Get().sprites.KeepRastersIn(platform.CacheFolder());
}

Engine::~Engine() {
  // The drawings still being written are finished, so that the next launch finds them.
  Art::Get().sprites.KeepRastersIn({});
}

void Engine::Step() {
  // This runs unguarded, so a failed load leaves `Step` as an exception.
  AdvanceLoad();
  // A load resets the count to 0 and the same step makes it 1, so the new scene stops counting as
  // new in its third step.
  if (framesInScene_ < kFramesOfANewScene) ++framesInScene_;
  const float seconds = platform_.BeginFrame();
  const std::vector<InputEvent> events = platform_.TakeInputEvents();
  const Display& screen = platform_.Screen();
  const Vec2 windowSize(screen.WindowSize().width, screen.WindowSize().height);

  Guarded([&] { input_.BeginFrame(events, seconds, windowSize, receiver_ && receiver_->IsTyping()); });
  // Input has been taken in by now, but time, receiver and scene stand still in the background,
  // and the seconds spent there never reach `Time`.
  if (!screen.runInBackground && !screen.HasFocus()) return;
  Time::BeginFrame(seconds);
  if (receiver_) Guarded([&] { receiver_->Receive(input_, events); });
  scene_.Step();
}

std::string_view Engine::SceneName() const {
  return HasIndex(content_.sceneList, sceneNumber_) ? std::string_view(content_.sceneList[sceneNumber_]) : "";
}

void Engine::LoadScene(int number) {
  LoadSceneInBackground(number);
  AllowActivation();
}

void Engine::LoadSceneInBackground(int number) {
  if (!HasIndex(content_.sceneList, number)) throw Error("there is no scene number {}", number);
  load_ = SceneLoad{number, true};
}

void Engine::AllowActivation() {
  if (load_) load_->held = false;
}

void Engine::PrepareAhead(int number) {
  if (!HasIndex(content_.sceneList, number)) throw Error("there is no scene number {}", number);
  ahead_ = number;
}

void Engine::UseStillness() {
  if (!ahead_ || load_) return;
  // The request is cleared before the attempt, so a failure is not tried again. While a load is
  // pending it is kept for later.
  const int number = *std::exchange(ahead_, std::nullopt);
  if (number == sceneNumber_) return;
  try {
    scene_.Prepare(content_.sceneList[number]);
  } catch (const Error&) {
    // Its own load fails the same way, and says so.
  }
}

void Engine::AdvanceLoad() {
  if (!load_) return;
  const std::string& name = content_.sceneList[load_->number];
  if (load_->held) {
    // The wait is spent readying the scene, a frame for its blueprint and one for its objects, unless they were
    // made ahead.
    if (scene_.IsPrepared(name)) {
      load_->progress = kHeldProgress;
    } else if (load_->progress == 0) {
      content_.scenes->SceneBlueprint(name);
      // Held progress goes from 0 to 0.45 in the first frame and to 0.9 in the second, then waits
      // there.
      load_->progress = kHeldProgress / 2;
    } else if (load_->progress < kHeldProgress) {
      scene_.Prepare(name);
      load_->progress = kHeldProgress;
    }
    return;
  }
  // The load is cleared before the scene is loaded, so a request made during `Load` survives for
  // the next step. `name` refers to the scene list and stays valid.
  sceneNumber_ = std::exchange(load_, std::nullopt)->number;
  framesInScene_ = 0;
  scene_.Load(name);
  Log::Info("loaded the scene {}", name);
}

}  // namespace qm
