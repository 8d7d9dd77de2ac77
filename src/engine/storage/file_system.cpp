#include "engine/storage/file_system.h"

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace qm {

void FileSystem::WriteAtomically(const Path& path, std::string_view bytes, const Path& backup) {
  const Path temporary = TemporaryFor(path);
  bool isWritten = false;
  try {
    Write(temporary, bytes);
    isWritten = true;
    if (!backup.empty() && Exists(path)) Move(path, backup);
    Move(temporary, path);
  } catch (const Error&) {
    // Once the old file has gone to the backup, the whole temporary file is the newest save, and is read in its place.
    if (isWritten && !Exists(path)) throw;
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
