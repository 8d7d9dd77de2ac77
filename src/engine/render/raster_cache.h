#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/render/texture.h"

namespace qm {

/// Large drawings already turned into pixels, kept on disk so that a later launch reads them back instead of drawing
/// them again. Anything wrong with a file or the folder only means that the drawing is drawn once more: a damaged or
/// stale file is never read as pixels. Files are written on a thread of its own, and the folder is kept under a
/// size by deleting those used longest ago.
class RasterCache {
 public:
  /// What a raster is kept under: the drawing's text, the size it was asked to fit, and how it was drawn.
  struct Key {
    std::array<std::uint64_t, 2> drawing{};
    int width = 0;
    int height = 0;
    std::uint32_t stamp = 0;
  };

  static constexpr std::uintmax_t kLargestBytes = 64 << 20;

  /// Drawings smaller than this are quicker to draw than to look for.
  static bool IsWorthKeeping(std::int64_t pixels) { return pixels >= 256 * 256; }

  static Key KeyOf(std::string_view svg, int width, int height);

  explicit RasterCache(std::filesystem::path folder, std::uintmax_t largestBytes = kLargestBytes);
  /// Finishes the writes that were asked for.
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  /// Nothing when the raster was never kept, or its file is damaged, which is then deleted.
  std::optional<Bitmap> Find(const Key& key);
  /// Writes the pixels later, on the cache's own thread; they must not change until then.
  void Keep(const Key& key, std::shared_ptr<const Bitmap> pixels);
  /// Waits until every write asked for so far is done.
  void Finish();

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path FileOf(const Key& key) const;

 private:
  struct Write {
    Key key;
    std::shared_ptr<const Bitmap> pixels;
  };

  void WriteInTurn();
  bool WriteFile(const Write& write) const;
  void KeepUnderLargest() const;

  std::filesystem::path folder_;
  std::uintmax_t largestBytes_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Write> writes_;
  bool writing_ = false;
  bool stopping_ = false;
  /// Set on the writing thread, which must not log, and told in the log once.
  bool failed_ = false;
  bool toldFailure_ = false;
  std::thread writer_;
};

}  // namespace qm
