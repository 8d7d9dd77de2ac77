#pragma once

#include <string_view>

/// The file that remembers the player's language. The start-up scene needs it before there is a `SaveManager`.
namespace qm::LanguageFile {

/// Throws when the write fails.
void Save(std::string_view fileName);

/// Makes the saved language current. False when the file is missing or damaged, or names no language of the game.
bool Load(std::string_view fileName);

}  // namespace qm::LanguageFile
