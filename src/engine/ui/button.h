#pragma once

#include "engine/core/signal.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace qm {

/// Makes the widget on its object answer the pointer.
class Button : public Component {
 public:
  enum class Look { Plain, Hovered, Pressed, Disabled };

  void Bind(Binder& bind) override;

  /// Does what a press does, if the button is interactable.
  void Click();
  /// The same, interactable or not.
  void RunPressHandlers();

  bool IsInteractable() const { return interactable_; }
  /// A button that is not is dimmed and swallows presses, but still reports hovering, so it can say why.
  void SetInteractable(bool interactable);
  /// Without feedback it never lights up, sinks or dims, so what it holds looks as if it were no button at all.
  void SetFeedback(bool feedback);

  bool IsHeld() const { return held_; }
  bool IsHovered() const { return hovered_; }
  Look CurrentLook() const;

  /// False for one that only shows a tooltip: a press on it goes to the button around it.
  bool TakesPresses() const;

  /// Raised after the `press` handler.
  Signal<> pressed;

 private:
  friend class PointerRouter;

  void SetHovered(bool hovered);
  void BeginHold();
  void ContinueHold();
  void EndHold();

  Action press_;
  Action down_;
  Action hold_;
  Action up_;
  Action hover_;
  Action exit_;
  bool interactable_ = true;
  bool feedback_ = true;
  bool hovered_ = false;
  bool held_ = false;
};

}  // namespace qm
