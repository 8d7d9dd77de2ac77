/*
 * Routes pad actions to one current mapping and keeps a bounded history of the mappings shown
 * before it. Showing a mapping appends it to the history, hiding one only clears the current
 * mapping, and closing a panel steps back through the history.
 */
#include "frame/input/button_mapping_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "frame/input/button_mapping.h"
#include "frame/menu_manager.h"

namespace qm {

void ButtonMappingManager::SetMapping(ButtonMapping& mapping) {
  constexpr size_t kRememberedMappings = 9;
  if (CurrentMapping == &mapping) return;
  CurrentMapping = previousMappings_.emplace_back(&mapping);
  // The tenth entry pushes out the oldest, so nine remain.
  if (previousMappings_.size() > kRememberedMappings) previousMappings_.pop_front();
}

void ButtonMappingManager::ClearMapping(const ButtonMapping& mapping) {
  if (CurrentMapping == &mapping) CurrentMapping = nullptr;
}

void ButtonMappingManager::RestoreLastMapping() {
  if (previousMappings_.size() < 2) {
    return Log::Error("Tried to go back to a previous mapping without having enough maps.");
  }
  previousMappings_.pop_back();
  CurrentMapping = previousMappings_.back();
}

void ButtonMappingManager::ClosePanel(Object& panel) {
  // Read before hiding; otherwise closing a panel that was already hidden would drop another
  // screen's history entry.
  const bool wasShown = panel.IsShown();
  panel.Hide();
  if (wasShown && !MenuManager::Instance->IsClosingAllSpecialMenus) Instance->RestoreLastMapping();
}

ButtonMappingManager::KeepFront::KeepFront() {
  if (!Instance) return;
  front_ = Instance->CurrentMapping;
  for (const Ref<ButtonMapping>& mapping : Instance->previousMappings_) {
    history_.emplace_back(mapping, mapping && mapping->IsShown());
  }
}

ButtonMappingManager::KeepFront::~KeepFront() {
  if (!Instance) return;
  std::deque<Ref<ButtonMapping>>& history = Instance->previousMappings_;
  history.clear();
  for (const auto& [mapping, wasShown] : history_) {
    // Drops only a mapping that showed at the start and is hidden now; one that was already hidden
    // keeps its place.
    if (mapping && (!wasShown || mapping->IsShown())) history.push_back(mapping);
  }
  Instance->CurrentMapping = front_;
}

bool ButtonMappingManager::ShouldCheckInput() { return !MenuManager::IsAnInputFieldFocused(); }

bool ButtonMappingManager::HandleButton(std::string_view action, const ButtonMappingButton& button) {
  return Input::Current().ActionPressed(action) && button.RunPress();
}

void ButtonMappingManager::OnFrame() {
  if (CurrentMapping && !CurrentMapping->IsShown()) CurrentMapping = nullptr;
  if (!CurrentMapping || !ShouldCheckInput()) return;
  for (size_t action = 0; action < ButtonMapping::kActions.size(); ++action) {
    // An action that is pressed but has nothing bound does not end the loop, while the first one
    // that runs something does.
    if (HandleButton(ButtonMapping::kActions[action], CurrentMapping->buttons[action])) return;
  }
}

}  // namespace qm
