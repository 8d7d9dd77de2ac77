/*
 * Moves the scripted device along: its clocks step with each frame, and input waits in a queue
 * until the game takes it.
 */
#include "engine/platform/simulated/simulated_platform.h"

#include "engine/core/error.h"

namespace qm {

float SimulatedPlatform::BeginFrame() {
  now = now.AddSeconds(frameSeconds);
  steadySeconds_ += frameSeconds;
  return frameSeconds;
}

FileSystem& SimulatedPlatform::Files() {
  // Asked afresh on every call, so setting the folder later switches from memory to disk.
  if (realDataFolder.empty()) return files;
  return disk_;
}

void SimulatedPlatform::SetClipboard(std::string_view text) {
  if (!clipboardWorks) throw Error("the clipboard refused the text");
  clipboard = text;
}

void SimulatedPlatform::Send(InputEvent event) {
  if (auto* key = std::get_if<KeyEvent>(&event)) {
    const bool modifier = key->key == Key::LeftControl || key->key == Key::RightControl || key->key == Key::LeftShift ||
                          key->key == Key::RightShift;
    // The set changes before the flags are worked out: pressing Control marks its own event, and
    // releasing the last Control no longer does.
    if (modifier && key->down) heldModifiers_.insert(key->key);
    if (modifier && !key->down) heldModifiers_.erase(key->key);
    const auto held = [this](Key left, Key right) {
      return heldModifiers_.contains(left) || heldModifiers_.contains(right);
    };
    key->control |= held(Key::LeftControl, Key::RightControl);
    key->shift |= held(Key::LeftShift, Key::RightShift);
  }
  events_.push_back(std::move(event));
}

void SimulatedPlatform::EndProcess() {
  events_.clear();
  heldModifiers_.clear();
  typing = false;
  // The platform outlives the game, and a request left standing would still be reported to the
  // next one.
  quitRequested_ = false;
  speakers.SetListenerVolume(1);
}

}  // namespace qm
