/*
 * Keeps the rows that tie controls to actions, reads their defaults from content, and converts the
 * player's changes to and from a table of strings. A row mixes keys and pad controls in one list,
 * and each change replaces just one controller's share of it. `defaults` stays as read, while
 * `controls` is what rebinding alters. `ToTable` and `FromTable` both work relative to the
 * defaults, so they have to agree on the entry keys and on what an empty entry means.
 */
#include "engine/input/input_bindings.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/data/data_value.h"

namespace qm {
namespace {

// A `Control` holds a key or a pad control, so a mouse or touch has nothing to bind.
constexpr Controller kBindable[] = {Controller::Keyboard, Controller::Pad};

std::string_view BindingField(Controller controller) { return controller == Controller::Pad ? "pad" : "keys"; }

// A row with the id Jump has the entries Jump.keys and Jump.pad.
std::string BindingKey(const InputBindings::Row& row, Controller controller) {
  return Concat(row.id, ".", BindingField(controller));
}

std::optional<Control> ParseControl(Controller controller, std::string_view name) {
  if (controller == Controller::Pad) return ParsePadControl(name);
  return ParseKey(name);
}

// The names keep the list's order, so the same controls in another order count as a change in
// `ToTable`.
std::string ControlNames(const std::vector<Control>& controls, Controller controller) {
  std::string names;
  for (const Control control : controls) {
    if (ControllerOf(control) == controller) names += Concat(names.empty() ? "" : " ", ControlName(control));
  }
  return names;
}

// The given controls must all belong to `controller`, as nothing here filters them.
void ReplaceControls(InputBindings::Row& row, Controller controller, const std::vector<Control>& controls) {
  std::erase_if(row.controls, [controller](Control control) { return ControllerOf(control) == controller; });
  row.controls.insert(row.controls.end(), controls.begin(), controls.end());
}

void ReadDefaults(InputBindings::Row& row, Controller controller, const DataValue& names) {
  for (const DataValue& name : names.AsList()) {
    const std::optional<Control> control = ParseControl(controller, name.AsString());
    if (!control) name.Fail(fmt::format("no control is called '{}'", name.text));
    // This relies on `Fail` not returning, since an unknown name leaves nothing to dereference.
    row.defaults.push_back(*control);
  }
}

InputBindings::Row ReadBindingRow(const DataValue& table) {
  InputBindings::Row row;
  // A button's row is its own action. An axis has two rows that name the same action in their
  // "axis" field, with opposite directions.
  row.id = row.action = table.key;
  for (const DataValue& field : table.AsTable().items) {
    if (field.key == "axis") {
      row.action = field.AsString();
    } else if (field.key == "direction") {
      // Only the sign counts: -5 gives -1, and 0 gives 1.
      row.direction = field.AsInteger() < 0 ? -1 : 1;
    } else if (field.key == BindingField(Controller::Keyboard)) {
      ReadDefaults(row, Controller::Keyboard, field);
    } else if (field.key == BindingField(Controller::Pad)) {
      ReadDefaults(row, Controller::Pad, field);
    } else {
      field.Fail("a control has no such field");
    }
  }
  return row;
}

}  // namespace

std::string_view ControlName(Control control) {
  if (const Key* key = std::get_if<Key>(&control)) return KeyName(*key);
  return PadControlName(std::get<PadControl>(control));
}

Controller ControllerOf(Control control) {
  return std::holds_alternative<Key>(control) ? Controller::Keyboard : Controller::Pad;
}

std::vector<Control> InputBindings::Row::ControlsOn(Controller controller) const {
  std::vector<Control> found = controls;
  std::erase_if(found, [controller](Control control) { return ControllerOf(control) != controller; });
  return found;
}

InputBindings::InputBindings(const DataValue& file) {
  for (const DataValue& table : file.items) rows_.push_back(ReadBindingRow(table));
  // The rows come with defaults only, so without this no control would work.
  ResetToDefaults();
}

void InputBindings::Rebind(std::string_view rowID, Control control) {
  const auto row = std::ranges::find(rows_, rowID, &Row::id);
  if (row == rows_.end()) throw Error("no control row '{}'", rowID);
  const Controller controller = ControllerOf(control);
  // This is a copy taken before any row changes, because other rows may receive these controls.
  const std::vector<Control> givenUp = row->ControlsOn(controller);
  for (Row& other : rows_) {
    if (&other == &*row || std::erase(other.controls, control) == 0) continue;
    // If this row has E and another has only Q, binding Q here gives E to the other. Had the other
    // Q and R, it would keep R and E would go unused.
    if (other.ControlsOn(controller).empty()) ReplaceControls(other, controller, givenUp);
  }
  ReplaceControls(*row, controller, {control});
}

void InputBindings::ResetToDefaults() {
  for (Row& row : rows_) row.controls = row.defaults;
}

StringTable InputBindings::ToTable() const {
  StringTable table;
  for (const Row& row : rows_) {
    for (const Controller controller : kBindable) {
      const std::string names = ControlNames(row.controls, controller);
      // A row that lost all its controls is stored as an empty string, which differs from having
      // no entry.
      if (names != ControlNames(row.defaults, controller)) table[BindingKey(row, controller)] = names;
    }
  }
  return table;
}

void InputBindings::FromTable(const StringTable& table) {
  // Without the reset, earlier changes that `table` does not mention would survive.
  ResetToDefaults();
  for (Row& row : rows_) {
    for (const Controller controller : kBindable) {
      const auto entry = table.find(BindingKey(row, controller));
      if (entry == table.end()) continue;
      std::vector<Control> controls;
      for (const std::string_view name : Split(entry->second)) {
        if (const auto control = ParseControl(controller, name)) controls.push_back(*control);
      }
      // An empty entry clears the controls on purpose. One with text but no known name leaves the
      // defaults, and one with some known names applies those.
      if (!controls.empty() || entry->second.empty()) ReplaceControls(row, controller, controls);
    }
  }
}

}  // namespace qm
