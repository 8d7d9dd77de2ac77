#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/keys.h"
#include "engine/storage/store_file.h"

namespace qm {

struct DataValue;

enum class Controller { Keyboard, Mouse, Touch, Pad };

using Control = std::variant<Key, PadControl>;

std::string_view ControlName(Control control);
Controller ControllerOf(Control control);

/// Which keys and pad controls work which named action: the authored defaults, and the player's changes to them.
class InputBindings {
 public:
  /// One line of the remapping screen: a button action, or one direction of an axis action.
  struct Row {
    std::string id;
    std::string action;
    /// What the row adds to its action's axis: 1 or -1.
    int direction = 1;
    std::vector<Control> controls;
    std::vector<Control> defaults;

    /// The key of the row's name for the player.
    std::string NameKey() const { return "Control" + id; }
    std::vector<Control> ControlsOn(Controller controller) const;
  };

  /// Reads one table for each row, as in content/input/controls.toml.
  explicit InputBindings(const DataValue& file);

  const std::vector<Row>& Rows() const { return rows_; }

  /// Makes `control` the row's only one on its controller. A row that had it, and is left with nothing there, takes
  /// what this row gave up, so that no action becomes unreachable.
  void Rebind(std::string_view rowID, Control control);
  void ResetToDefaults();

  /// Holds only what differs from the defaults.
  StringTable ToTable() const;
  /// The defaults, changed by `table`; entries that make no sense are passed over.
  void FromTable(const StringTable& table);

 private:
  std::vector<Row> rows_;
};

}  // namespace qm
