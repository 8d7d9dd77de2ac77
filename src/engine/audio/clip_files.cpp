/*
 * Turns a clip's kind and name into the path of its ogg file, and tests whether that file exists.
 */
#include "engine/audio/clip_files.h"

#include "engine/core/strings.h"
#include "engine/platform/content_folders.h"

namespace qm {

std::filesystem::path ClipFile(ClipKind kind, std::string_view clip) {
  // In the order of ClipKind, whose value is the index.
  constexpr std::string_view kFolders[] = {"effects", "songs", "ambiences"};
  return BakedFolder() / "audio" / kFolders[static_cast<int>(kind)] / (Lowercased(Replaced(clip, " ", "_")) + ".ogg");
}

bool HasClip(ClipKind kind, std::string_view clip) { return std::filesystem::exists(ClipFile(kind, clip)); }

}  // namespace qm
