#pragma once

namespace qm {

/// The keys that edit a text field without typing a character.
enum class EditKey { Left, Right, Home, End, Backspace, Delete, Submit, Cancel };

}  // namespace qm
