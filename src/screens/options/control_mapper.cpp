/*
 * Lists the input bindings and lets the player replace them. A press on a row goes through Listen
 * to ControlMapper::ListenFor, which shows a prompt and has Input wait for a control; the answer
 * comes back later through the listeningEnded signal. The bindings themselves live in Input, and
 * the rows hold only an index into them, so each change must be followed by UpdateRows to be seen.
 */
#include "screens/options/control_mapper.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/input/input_settings.h"
#include "save/save_manager.h"

namespace qm {
namespace {

/// Keys are shown by what is printed on them; pad controls, which differ from pad to pad, are described in words.
std::string DescribeControls(const InputBindings::Row& row, Controller controller) {
  // An action may have several controls on one device, which are joined by commas. One with none
  // shows the localized word for that instead of a blank.
  std::string text;
  for (const Control control : row.ControlsOn(controller)) {
    if (!text.empty()) text += ", ";
    text += controller == Controller::Pad ? Localize(Concat("Pad", ControlName(control)))
                                          : std::string(ControlName(control));
  }
  return text.empty() ? Localize("WordNone") : text;
}

}  // namespace

void ControlMapperRow::Bind(Binder& bind) {
  bind.Field("actionText", actionText_);
  bind.Field("keyText", keyText_);
  bind.Field("padText", padText_);
  bind.Handler("ButtonKey", [this] { Listen(Controller::Keyboard); });
  bind.Handler("ButtonPad", [this] { Listen(Controller::Pad); });
}

void ControlMapperRow::UpdateRow() {
  // Looked up anew each time by index, so rowIndex must be set before the first update and the
  // order of the bindings must match that of the rows.
  const InputBindings::Row& row = Input::Current().bindings.Rows().at(rowIndex);
  Owner().SetName(row.id);
  actionText_->SetKey(row.NameKey());
  keyText_->SetText(DescribeControls(row, Controller::Keyboard));
  padText_->SetText(DescribeControls(row, Controller::Pad));
}

void ControlMapperRow::Listen(Controller controller) {
  // The result is used unchecked, so a row must sit somewhere below a ControlMapper.
  Owner().GetInParents<ControlMapper>()->ListenFor(Input::Current().bindings.Rows().at(rowIndex), controller);
}

void ControlMapper::Bind(Binder& bind) {
  bind.Field("rowTemplate", rowTemplate_);
  bind.Field("list", list_);
  bind.Field("listeningPrompt", listeningPrompt_);
  bind.Field("listeningText", listeningText_);
  bind.Handler("ButtonRestoreDefaults", &ControlMapper::ButtonRestoreDefaults);
}

void ControlMapper::OnWake() {
  // Runs however the listening ends. The prompt goes away in either case, but the settings are
  // written only if a control was really changed.
  Input::Current().listeningEnded.Connect(*this, [this](bool rebound) {
    listeningPrompt_->Hide();
    if (rebound) Store();
    UpdateRows();
  });
}

void ControlMapper::OnShown() {
  // Makes only the rows still lacking: the first showing builds them all, and later ones just
  // refresh the texts.
  while (rows_.size() < Input::Current().bindings.Rows().size()) {
    ControlMapperRow& row = rowTemplate_.Instantiate<ControlMapperRow>(*list_);
    row.rowIndex = Count(rows_);
    rows_.emplace_back(&row);
  }
  UpdateRows();
}

void ControlMapper::UpdateRows() {
  for (const Ref<ControlMapperRow>& row : rows_) row->UpdateRow();
}

void ControlMapper::ListenFor(const InputBindings::Row& row, Controller controller) {
  const std::string_view prompt = controller == Controller::Pad ? "ControlMapperPressPad" : "ControlMapperPressKey";
  listeningText_->SetText(Localize(prompt, {{"x", Localize(row.NameKey())}}));
  // The prompt is up before the listening starts, so that an end to it, however soon, finds a
  // prompt to hide.
  listeningPrompt_->Show();
  Input::Current().ListenForBinding(row.id, controller);
}

void ControlMapper::ButtonRestoreDefaults() {
  Input::Current().bindings.ResetToDefaults();
  Store();
  UpdateRows();
}

void ControlMapper::Store() {
  try {
    InputSettings::SaveInput();
  } catch (const std::exception& error) {
    // A failed write is logged and announced but not thrown further. The new bindings are not
    // undone, so they stay in use in memory although they were not stored.
    Log::Warning("The controls could not be saved: {}", error.what());
    SaveManager::Instance->saveFailed.Raise(SaveManager::SaveFailure::SettingsWriteFailed);
  }
}

}  // namespace qm
