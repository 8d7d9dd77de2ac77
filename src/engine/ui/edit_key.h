#pragma once

namespace qm {

/// The keys that edit a text field without typing a character. `Cut` removes the selection, which whoever sends it
/// has copied first.
enum class EditKey { Left, Right, Home, End, Backspace, Delete, Submit, Cancel, SelectAll, Cut };

}  // namespace qm
