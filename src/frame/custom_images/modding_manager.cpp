#include "frame/custom_images/modding_manager.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/platform/content_folders.h"
#include "engine/platform/platform.h"
#include "engine/render/art.h"
#include "engine/render/image_codec.h"
#include "engine/render/text/rich_text.h"
#include "engine/scene/binder.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_system.h"
#include "frame/startup/mod_loader.h"

namespace qm {
namespace {

using Path = ModdingManager::Path;
using ImageFolder = ModdingManager::ImageFolder;
/// Paths sort name by name, which puts each folder ahead of its subfolders.
using ImagesByFolder = std::map<Path, std::vector<Path>>;

constexpr std::string_view kImageExtension = ".png";
constexpr double kSliceSeconds = 1.0 / 60;
/// A face or an emblem is a small picture: some kilobytes, a few megabytes for a large photograph. A larger file is
/// nothing that the game could show, and reading it would only take the memory.
constexpr std::size_t kLargestImageFile = std::size_t{16} << 20;
/// What all the player's pictures may take as pixels in memory together: a thousand faces of 256 by 256, or four of
/// the largest size a picture can have. Those past it are left out, so that no folder of them can fill the memory.
constexpr std::int64_t kMostImageBytes = std::int64_t{256} << 20;

ImageFolder GameFaceFolder() { return {ContentFolder() / "faces", "content/faces"}; }
ImageFolder GameEmblemFolder() { return {ContentFolder() / "emblems", "content/emblems"}; }
ImageFolder PlayerFaceFolder() { return {Platform::Current().DataFolder() / "Workshop/Faces", "Workshop/Faces"}; }
ImageFolder PlayerEmblemFolder() { return {Platform::Current().DataFolder() / "Workshop/Emblems", "Workshop/Emblems"}; }

/// A key names a picture by where it lies in its folder, not on this machine, so that a game carried to another
/// device, or a game that has moved, still finds the pictures of the same names.
std::string KeyOf(const Path& file, const ImageFolder& images) {
  return (Path(images.keyStart) / file.parent_path().lexically_relative(images.folder) / file.stem())
      .lexically_normal()
      .generic_string();
}

/// Games saved before keys were portable name a picture by its whole path on the machine that saved them, and that
/// path ends in the same folders everywhere.
std::string FromWholePath(std::string_view key, const ImageFolder& images) {
  const size_t start = key.find(Concat("/", images.keyStart, "/"));
  return start == std::string_view::npos ? std::string() : std::string(key.substr(start + 1));
}

void EnsureImageFolder(const Path& folder) {
  try {
    Platform::Current().Files().CreateFolders(folder);
  } catch (const std::exception& error) {
    Log::Warning("Could not make the folder {}: {}", folder.string(), error.what());
  }
}

ImagesByFolder ListImages(const Path& folder) {
  ImagesByFolder images;
  try {
    for (const Path& file : Platform::Current().Files().ListFiles(folder)) {
      if (Lowercased(file.extension().string()) == kImageExtension) images[file.parent_path()].push_back(file);
    }
  } catch (const std::exception& error) {
    Log::Warning("Could not look into {}: {}", folder.string(), error.what());
  }
  return images;
}

/// `imageBytes` counts what the pictures read so far take in memory.
void LoadImageFile(const Path& file, const ImageFolder& from, OrderedTable<Sprite>& images, std::int64_t& imageBytes) {
  try {
    const std::string key = KeyOf(file, from);
    if (images.Contains(key)) throw Error("another image has the same name");
    const std::string bytes = Platform::Current().Files().Read(file, kLargestImageFile);
    // The header says how large the picture is before it is decoded.
    const std::optional<std::int64_t> pixels = PngPixelCount(bytes);
    if (!pixels) throw Error("it is not a PNG image, or one too large to show");
    const std::int64_t decoded = *pixels * std::int64_t{sizeof(std::uint32_t)};
    if (imageBytes + decoded > kMostImageBytes) {
      throw Error("the faces and emblems read before it take all the memory kept for them");
    }
    // Named by its whole path, a picture cannot take the place of one of the game's own.
    const Sprite sprite = Art::Get().sprites.AddPng(file.string(), bytes);
    if (!sprite) throw Error("it is not a PNG image");
    images.Add(key, sprite);
    imageBytes += decoded;
  } catch (const std::exception& error) {
    Log::Warning("Skipped {}: {}", file.string(), error.what());
  }
}

}  // namespace

bool ModdingManager::IsCustomContentDisabled() { return Platform::Current().IsMobile(); }

// An installed game may have no right to make folders of its own.
Path ModdingManager::FaceFolder() {
  const Path game = GameFaceFolder().folder;
  return Platform::Current().Files().Exists(game) ? game : PlayerFaceFolder().folder;
}

Path ModdingManager::EmblemFolder() {
  const Path game = GameEmblemFolder().folder;
  return Platform::Current().Files().Exists(game) ? game : PlayerEmblemFolder().folder;
}

void ModdingManager::Bind(Binder& bind) {
  bind.Field("NumDefaultFaces", numDefaultFaces_);
  bind.Field("NumDefaultEmblems", numDefaultEmblems_);
  bind.Field("fileNotFoundSprite", fileNotFoundSprite_);
}

void ModdingManager::OnWake() {
  Singleton::OnWake();
  if (IsInstance()) GetScene().Keep(Owner());
}

Routine ModdingManager::LoadMods(Ref<ModScreenPane> pane) {
  if (IsCustomContentDisabled()) co_return;
  pane_ = pane;
  imageBytes_ = 0;
  sliceStart_ = Platform::Current().SteadySeconds();
  const Kind faces{&customSpritesDictionary, numDefaultFaces_, "CustomImagesLoadingFaces"};
  const Kind emblems{&customEmblemsDictionary, numDefaultEmblems_, "CustomImagesLoadingEmblems"};
  co_await LoadKind(faces, GameFaceFolder(), PlayerFaceFolder());
  co_await LoadKind(emblems, GameEmblemFolder(), PlayerEmblemFolder());
}

Routine ModdingManager::LoadKind(Kind kind, ImageFolder gameFolder, ImageFolder playerFolder) {
  pane_->ShowText(Localize("CustomImagesCheckingFolders"));
  co_await EndOfFrame();
  EnsureImageFolder(gameFolder.folder);
  co_await LoadFolder(kind, gameFolder);
  co_await LoadFolder(kind, playerFolder);
}

Routine ModdingManager::LoadFolder(Kind kind, ImageFolder from) {
  const ImagesByFolder folders = ListImages(from.folder);
  for (const auto& entry : folders) {
    Announce(kind.loadingKey, entry.first);
    co_await EndOfFrame();
    if (Count(entry.second) > kind.quietCount) pane_->ShowPane();
    for (const Path& file : entry.second) {
      Announce("CustomImagesLoadingFile", file);
      if (Platform::Current().SteadySeconds() - sliceStart_ > kSliceSeconds) {
        co_await EndOfFrame();
        sliceStart_ = Platform::Current().SteadySeconds();
      }
      LoadImageFile(file, from, *kind.images, imageBytes_);
    }
  }
}

void ModdingManager::Announce(std::string_view key, const Path& path) const {
  pane_->ShowText(Localize(key, {{"x1", EscapeRichText(path.string())}}));
}

Sprite ModdingManager::GetCustomFace(std::string_view key) const {
  return Find(customSpritesDictionary, key, [] { return FolderPair{GameFaceFolder(), PlayerFaceFolder()}; });
}

Sprite ModdingManager::GetCustomEmblem(std::string_view key) const {
  return Find(customEmblemsDictionary, key, [] { return FolderPair{GameEmblemFolder(), PlayerEmblemFolder()}; });
}

Sprite ModdingManager::Find(const OrderedTable<Sprite>& images, std::string_view key, FolderPair (*folders)()) const {
  const std::string bare = Replaced(key, kImageExtension, "");
  const Sprite* image = images.Find(key);
  if (!image) image = images.Find(bare);
  if (!image) {
    for (const ImageFolder& from : folders()) {
      if (!image) image = images.Find(FromWholePath(bare, from));
    }
  }
  return image ? *image : fileNotFoundSprite_;
}

}  // namespace qm
