#include "engine/storage/file_system.h"

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace qm {

void FileSystem::WriteAtomically(const Path& path, std::string_view bytes, const Path& backup) {
  const Path temporary = TemporaryFor(path);
  try {
    Write(temporary, bytes);
    if (!backup.empty() && Exists(path)) Move(path, backup);
    Move(temporary, path);
  } catch (const Error&) {
    // On a full disk the fragment holds space that the next try needs.
    try {
      Delete(temporary);
    } catch (const Error& error) {
      Log::Info("{}", error.what());
    }
    throw;
  }
}

}  // namespace qm
