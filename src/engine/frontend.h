#pragma once

#include "engine/engine.h"
#include "engine/ui/screen_painter.h"
#include "engine/ui/ui_system.h"

namespace qm {

/// The part of a game that faces the player: it works the widgets with each frame's input, and makes the picture.
/// It must outlive the engine whose scene holds those widgets.
class Frontend final : public InputReceiver {
 public:
  explicit Frontend(Platform& platform);

  bool IsTyping() const override { return ui_.FocusedField() != nullptr; }
  void Receive(const Input& input, std::span<const InputEvent> events) override;

  ScreenPainter& Painter() { return painter_; }

 private:
  void FitToWindow();
  void Replay(const Input::PointerStep& step);
  void Edit(const InputEvent& event);
  void FollowFocusedField();

  Platform& platform_;
  UiSystem ui_;
  ScreenPainter painter_{ui_};
  Ref<TextField> typingInto_;
  bool textInputOn_ = false;
};

}  // namespace qm
