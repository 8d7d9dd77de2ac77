#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/data/definitions.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"

namespace qm {

class Platform;

/// What a game is made of. None of it changes while the game runs, so several games in one process can share it.
struct EngineContent {
  std::shared_ptr<const Definitions> definitions;
  std::shared_ptr<const SceneLibrary> scenes;
  /// The scene files that are loaded by number.
  std::vector<std::string> sceneList;
  /// Empty when keys are to stand for their texts.
  std::filesystem::path textFolder;
  InputBindings controls;
};

/// Gets each frame's input before the scene does.
class InputReceiver {
 public:
  virtual bool IsTyping() const = 0;
  virtual void Receive(const Input& input, std::span<const InputEvent> events) = 0;

 protected:
  ~InputReceiver() = default;
};

/// One running game: its services, its scene and its frame. It leaves nothing behind when it is destroyed.
class Engine : public Service<Engine> {
 public:
  /// Where the progress of a load stops while its activation is held back.
  static constexpr float kHeldProgress = 0.9f;

  /// Starts with an empty scene.
  Engine(Platform& platform, EngineContent content, InputReceiver* receiver = nullptr);
  ~Engine();

  /// One frame. A mistake in one of its steps is logged and ends that step alone; a scene that cannot be loaded
  /// throws, since there is no game without it.
  void Step();

  Scene& CurrentScene() { return scene_; }
  /// In the scene list; -1 before the first load.
  int SceneNumber() const { return sceneNumber_; }
  /// Its name in the scene list; empty before the first load.
  std::string_view SceneName() const;

  /// The scene is replaced between this frame and the next. Throws on a number outside the list.
  void LoadScene(int number);
  /// Readies a scene over the next frames, its objects made but not yet woken, and keeps the current one until
  /// `AllowActivation`.
  void LoadSceneInBackground(int number);
  float LoadProgress() const { return load_ ? load_->progress : 1; }
  void AllowActivation();
  /// Makes that scene's objects, unwoken, at the first still moment (`UseStillness`), however many scenes come and go
  /// before it is loaded, so that its load has only to wake them. Throws on a number outside the list.
  void PrepareAhead(int number);
  /// Called when the picture has not changed for a while: a stall of a frame or a few is then not seen.
  void UseStillness();
  /// While a scene is loading, and for the first frames of a new one, in which the start-up scenes do their work
  /// frame by frame, the frames need not wait for their time: nothing on show moves yet, and the scene after is on
  /// screen the sooner.
  bool IsBetweenScenes() const { return load_ || framesInScene_ < kFramesOfANewScene; }

  /// Raised when the player closes the game, while everything still stands; never after a crash.
  Signal<> closing;

 private:
  struct SceneLoad {
    int number;
    bool held;
    float progress = 0;
  };

  static constexpr int kFramesOfANewScene = 3;

  void AdvanceLoad();

  Platform& platform_;
  EngineContent content_;
  InputReceiver* receiver_;
  Definitions::Scope definitionsScope_;
  SeededRandom random_;
  Random::Scope randomScope_;
  Localization localization_;
  SaveStore store_;
  Input input_;
  std::optional<SceneLoad> load_;
  std::optional<int> ahead_;
  int sceneNumber_ = -1;
  int framesInScene_ = kFramesOfANewScene;
  /// Last, so that components still find every service while they are destroyed.
  Scene scene_;
};

}  // namespace qm
