/*
 * Hands typing, composition and edit keys to the one focused text field, and drops them when there
 * is none. Pointer work goes to the router, which `Update` runs after settling the focus.
 */
#include "engine/ui/ui_system.h"

#include "engine/render/world/lighting.h"
#include "engine/scene/object.h"
#include "engine/ui/text_field.h"

namespace qm {

UiSystem::UiSystem() { Lighting::Current() = {}; }

UiSystem::~UiSystem() = default;

void UiSystem::TypeText(std::string_view text) {
  if (TextField* field = FocusedField()) field->Type(text);
}

void UiSystem::SetComposition(std::string_view text) {
  if (TextField* field = FocusedField()) field->SetComposition(text);
}

void UiSystem::PressKey(EditKey key, bool selecting) {
  if (TextField* field = FocusedField()) field->PressKey(key, selecting);
}

void UiSystem::Update() {
  // Focus is held but the field is no longer shown: clearing it here lets the field's `LoseFocus`
  // run.
  if (focused_ && !FocusedField()) SetFocus(nullptr);
  pointer_.Update();
}

TextField* UiSystem::FocusedField() const { return focused_ && focused_->IsShown() ? focused_.Get() : nullptr; }

void UiSystem::SetFocus(TextField* field) {
  if (focused_ == field) return;
  // The new focus is stored first, so whatever `LoseFocus` calls already sees it.
  if (const Ref<TextField> before = std::exchange(focused_, field)) before->LoseFocus();
}

Rect UiSystem::ScreenRect(Object& object) { return object.Require<Widget>().ScreenRect(); }

}  // namespace qm
