#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/ordered_table.h"
#include "engine/core/sprite.h"
#include "frame/singleton.h"

namespace qm {

class ModScreenPane;

/// The player's own faces and emblems: PNG files that are read once, at start-up, and kept across scenes. An image's
/// key is the end of its folder's path, which is the same on every machine, followed by its path inside that folder,
/// without the extension: "content/faces/knight", or "Workshop/Faces/heroes/knight".
class ModdingManager : public Singleton<ModdingManager> {
 public:
  using Path = std::filesystem::path;
  /// A folder of pictures, and the end of its path, which leads the keys of the pictures in it.
  struct ImageFolder {
    Path folder;
    std::string_view keyStart;
  };

  /// In the order in which they were read.
  OrderedTable<Sprite> customSpritesDictionary;
  OrderedTable<Sprite> customEmblemsDictionary;

  static bool IsCustomContentDisabled();
  /// Where the player is told to put them.
  static Path FaceFolder();
  static Path EmblemFolder();

  void Bind(Binder& bind) override;

  /// Reads every image, a slice of a frame at a time. What cannot be read is logged and left out.
  Routine LoadMods(Ref<ModScreenPane> pane);
  /// These give a stand-in for a key without an image.
  Sprite GetCustomFace(std::string_view key) const;
  Sprite GetCustomEmblem(std::string_view key) const;

 private:
  struct Kind {
    OrderedTable<Sprite>* images;
    /// A folder with more images than this takes long enough to show the pane.
    int quietCount;
    std::string_view loadingKey;
  };

  void OnWake() override;

  Routine LoadKind(Kind kind, ImageFolder gameFolder, ImageFolder playerFolder);
  Routine LoadFolder(Kind kind, ImageFolder from);
  void Announce(std::string_view key, const Path& path) const;
  /// The folders are asked for only when a key is not found as it stands.
  using FolderPair = std::array<ImageFolder, 2>;
  Sprite Find(const OrderedTable<Sprite>& images, std::string_view key, FolderPair (*folders)()) const;

  int numDefaultFaces_ = 6;
  int numDefaultEmblems_ = 3;
  Sprite fileNotFoundSprite_;
  Ref<ModScreenPane> pane_;
  /// What the pictures read so far take in memory.
  std::int64_t imageBytes_ = 0;
  double sliceStart_ = 0;
};

}  // namespace qm
