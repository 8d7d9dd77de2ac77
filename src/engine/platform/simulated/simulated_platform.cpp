#include "engine/platform/simulated/simulated_platform.h"

#include "engine/core/error.h"

namespace qm {

float SimulatedPlatform::BeginFrame() {
  now = now.AddSeconds(frameSeconds);
  steadySeconds_ += frameSeconds;
  return frameSeconds;
}

FileSystem& SimulatedPlatform::Files() {
  if (realDataFolder.empty()) return files;
  return disk_;
}

void SimulatedPlatform::SetClipboard(std::string_view text) {
  if (!clipboardWorks) throw Error("the clipboard refused the text");
  clipboard = text;
}

void SimulatedPlatform::EndProcess() {
  events_.clear();
  typing = false;
  quitRequested_ = false;
  speakers.SetListenerVolume(1);
}

}  // namespace qm
