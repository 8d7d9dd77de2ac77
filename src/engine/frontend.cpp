/*
 * Passes a frame's input on to the user interface and keeps the platform's text input in line with
 * the focused field. Keys and text go to the field first, then pointer steps are replayed in
 * order, and the interface is updated. Focus may change in any of these, so it is followed last.
 */
#include "engine/frontend.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/ui/text_field.h"

namespace qm {
namespace {

constexpr std::pair<Key, EditKey> kEditKeys[] = {
    {Key::Left, EditKey::Left},           {Key::Right, EditKey::Right},
    {Key::Home, EditKey::Home},           {Key::End, EditKey::End},
    {Key::Delete, EditKey::Delete},       {Key::Enter, EditKey::Submit},
    {Key::Backspace, EditKey::Backspace}, {Key::Escape, EditKey::Cancel},
};

}  // namespace

Frontend::Frontend(Platform& platform) : platform_(platform) { FitToWindow(); }

void Frontend::Receive(const Input& input, std::span<const InputEvent> events) {
  FitToWindow();
  // Typing comes first, so that the key which presses a field is not also typed into it.
  for (const InputEvent& event : events) {
    // Focus is asked for anew at each event, since an earlier one in the same frame may have ended
    // the typing.
    if (IsTyping()) Guarded([&] { Edit(event); });
  }
  // Each step is replayed, not just the final state, so a press and release within one frame both
  // count.
  for (const Input::PointerStep& step : input.PointerSteps()) Guarded([&] { Replay(step); });
  ui_.Update();
  FollowFocusedField();
}

void Frontend::FitToWindow() {
  const Resolution size = platform_.Screen().WindowSize();
  // A window reported as 0 by 0 becomes 1 by 1, so the interface never gets an empty screen.
  const Vec2 pixels = glm::max(Vec2(size.width, size.height), 1.0f);
  if (pixels != ui_.ScreenSize()) ui_.SetScreenSize(pixels);
}

void Frontend::Replay(const Input::PointerStep& step) {
  switch (step.kind) {
    case Input::PointerStep::Kind::Move:
      return ui_.MovePointer(step.value);
    case Input::PointerStep::Kind::Press:
      return ui_.PressPointer();
    case Input::PointerStep::Kind::Release:
      return ui_.ReleasePointer();
    case Input::PointerStep::Kind::Leave:
      return ui_.RemovePointer();
    case Input::PointerStep::Kind::Scroll:
      return ui_.TurnWheel(step.value.y);
  }
}

void Frontend::Edit(const InputEvent& event) {
  if (const auto* typed = std::get_if<TextEvent>(&event)) {
    // Text still being composed is handed over as provisional, and only finished text is typed.
    return typed->composing ? ui_.SetComposition(typed->text) : ui_.TypeText(typed->text);
  }
  const auto* key = std::get_if<KeyEvent>(&event);
  if (!key || !key->down) return;
  if (key->control) {
    if (key->key == Key::V) return ui_.TypeText(platform_.Clipboard());
    if (key->key == Key::A) return ui_.PressKey(EditKey::SelectAll);
    const TextField* field = ui_.FocusedField();
    if ((key->key == Key::C || key->key == Key::X) && field && !field->SelectedText().empty()) {
      // The selection is copied before the cut is sent, while it can still be read.
      platform_.SetClipboard(field->SelectedText());
      if (key->key == Key::X) ui_.PressKey(EditKey::Cut);
    }
    // Copy and cut end here even with nothing selected, leaving the clipboard as it was. Other
    // control combinations fall through, so Control with Left acts as Left.
    if (key->key == Key::C || key->key == Key::X) return;
  }
  for (const auto& [pressed, meaning] : kEditKeys) {
    if (pressed == key->key) ui_.PressKey(meaning, key->shift);
  }
}

void Frontend::FollowFocusedField() {
  TextField* field = ui_.FocusedField();
  // The box is sent only when focus reaches a different field. Going straight from one field to
  // another starts input again without a stop between, and the stop is sent once, when no field
  // has focus any more.
  if (field && field != typingInto_.Get()) {
    const Rect box = field->ScreenRect();
    platform_.StartTextInput(box.min, box.Size());
  } else if (!field && textInputOn_) {
    platform_.StopTextInput();
  }
  typingInto_ = field;
  textInputOn_ = field != nullptr;
}

}  // namespace qm
