#pragma once

#include <vector>

#include "engine/input/input_bindings.h"
#include "engine/scene/template.h"

namespace qm {

class Image;
class Label;

/// One action of the remapping list, with its key and its pad control.
class ControlMapperRow : public Component {
 public:
  int rowIndex = 0;

  void Bind(Binder& bind) override;
  void UpdateRow();

 private:
  void Listen(Controller controller);

  Ref<Label> actionText_;
  Ref<Label> keyText_;
  Ref<Label> padText_;
};

/// The list on which the player gives each action another key or pad control.
class ControlMapper : public Component {
 public:
  void Bind(Binder& bind) override;

  void ListenFor(const InputBindings::Row& row, Controller controller);
  void ButtonRestoreDefaults();

 private:
  void OnWake() override;
  void OnShown() override;
  void UpdateRows();
  static void Store();

  Template rowTemplate_;
  Ref<Object> list_;
  Ref<Object> listeningPrompt_;
  Ref<Label> listeningText_;
  std::vector<Ref<ControlMapperRow>> rows_;
};

}  // namespace qm
