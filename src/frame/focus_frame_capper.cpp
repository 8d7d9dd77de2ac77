/*
 * Writes the player's limit every frame while the unfocused option is off; with it on, writes a
 * rate only when focus changes.
 */
#include "frame/focus_frame_capper.h"

#include <utility>

#include "engine/platform/platform.h"
#include "engine/scene/binder.h"
#include "save/save_file.h"

namespace qm {

void FocusFrameCapper::Bind(Binder& bind) { bind.Field("UnfocusedFPS", UnfocusedFPS); }

void FocusFrameCapper::SetFPS(int fps) { Platform::Current().Screen().targetFrameRate = fps; }

void FocusFrameCapper::OnFrame() {
  if (!SaveFile::Instance) return;
  const SaveFile& options = *SaveFile::Instance;
  if (!options.reduceFPSUnfocusedOption) return SetFPS(options.fpsLimitOption);
  const bool focused = Platform::Current().Screen().HasFocus();
  // The exchange stores the new focus state while comparing the old, so each change is acted on
  // once.
  if (std::exchange(lastfocused_, focused) != focused) SetFPS(focused ? options.fpsLimitOption : UnfocusedFPS);
}

}  // namespace qm
