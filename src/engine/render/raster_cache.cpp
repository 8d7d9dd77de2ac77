#include "engine/render/raster_cache.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/image_codec.h"
#include "engine/storage/disk_file_system.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using Digest = std::array<std::uint64_t, 2>;

/// Raised whenever the layout of a file, or how drawings become pixels, changes.
constexpr std::uint32_t kFormatVersion = 1;
constexpr char kMagic[8] = {'Q', 'M', 'R', 'A', 'S', 'T', 'E', 'R'};
constexpr int kLargestSide = 8192;
constexpr const char* kRasterExtension = ".raster";
constexpr const char* kPartExtension = ".part";
/// A file being written that is older than this was left by a game that was stopped while writing it.
constexpr auto kAbandonedAfter = std::chrono::hours(1);

/// Leads every file, in the machine's own byte order: the file is only ever read where it was written.
struct Header {
  char magic[8];
  std::uint32_t version;
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t columns;
  std::uint32_t rows;
  std::uint32_t stamp;
  Digest drawing;
  Digest pixels;
};
static_assert(sizeof(Header) == 64);

std::uint64_t Mixed(std::uint64_t value) {
  value ^= value >> 31;
  value *= 0x7fb5d329728ea185u;
  value ^= value >> 27;
  value *= 0x81dadef4bc2dd44du;
  return value ^ value >> 33;
}

/// Four lanes of 64 bits, each taking every fourth word in a step that can be undone, so that a change to any one
/// word always changes its lane; the lanes run side by side, for pixels are digested on every read.
Digest DigestOf(const void* data, std::size_t size) {
  constexpr std::uint64_t kFirstOdd = 0x9e3779b97f4a7c15u;
  constexpr std::uint64_t kSecondOdd = 0xc2b2ae3d27d4eb4fu;
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::uint64_t lanes[4] = {0x243f6a8885a308d3u ^ size, 0x13198a2e03707344u, 0xa4093822299f31d0u, 0x082efa98ec4e6c89u};
  const auto take = [](std::uint64_t& lane, std::uint64_t word) {
    lane = std::rotl(lane ^ word * kFirstOdd, 31) * kSecondOdd;
  };
  std::size_t at = 0;
  for (; at + 32 <= size; at += 32) {
    std::uint64_t words[4];
    std::memcpy(words, bytes + at, 32);
    for (int lane = 0; lane < 4; ++lane) take(lanes[lane], words[lane]);
  }
  for (; at < size; at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + at, std::min<std::size_t>(8, size - at));
    take(lanes[0], word);
  }
  // Each half turns on every lane, and on each of them through steps that can be undone.
  const std::uint64_t first = Mixed(lanes[0] ^ Mixed(lanes[1] ^ Mixed(lanes[2] ^ Mixed(lanes[3]))));
  return {first, Mixed(lanes[3] + Mixed(lanes[2] + Mixed(lanes[1] + Mixed(lanes[0] ^ first))))};
}

/// No file that the cache keeps is larger than `largest`.
std::optional<Bitmap> ReadRaster(const fs::path& file, const RasterCache::Key& key, std::uintmax_t largest) {
  std::string bytes;
  try {
    // A pipe or a device in the file's place would never give its bytes, or never stop: only a plain file is read.
    bytes = DiskFileSystem().Read(file, static_cast<std::size_t>(largest));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  Header header{};
  if (bytes.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kFormatVersion ||
      header.width != static_cast<std::uint32_t>(key.width) ||
      header.height != static_cast<std::uint32_t>(key.height) || header.stamp != key.stamp ||
      header.drawing != key.drawing || header.columns < 1 || header.rows < 1 || header.columns > kLargestSide ||
      header.rows > kLargestSide ||
      bytes.size() != sizeof header + std::size_t{header.columns} * header.rows * sizeof(std::uint32_t)) {
    return std::nullopt;
  }
  Bitmap bitmap(static_cast<int>(header.columns), static_cast<int>(header.rows));
  const std::size_t pixelBytes = bitmap.pixels.size() * sizeof(std::uint32_t);
  std::memcpy(bitmap.pixels.data(), bytes.data() + sizeof header, pixelBytes);
  if (DigestOf(bitmap.pixels.data(), pixelBytes) != header.pixels) return std::nullopt;
  return bitmap;
}

bool WriteWhole(int descriptor, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t count = ::write(descriptor, bytes, size);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

bool WriteRaster(const fs::path& file, const RasterCache::Key& key, const Bitmap& bitmap) {
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kFormatVersion;
  header.width = static_cast<std::uint32_t>(key.width);
  header.height = static_cast<std::uint32_t>(key.height);
  header.columns = static_cast<std::uint32_t>(bitmap.width);
  header.rows = static_cast<std::uint32_t>(bitmap.height);
  header.stamp = key.stamp;
  header.drawing = key.drawing;
  const std::size_t bytes = bitmap.pixels.size() * sizeof(std::uint32_t);
  header.pixels = DigestOf(bitmap.pixels.data(), bytes);

  // Written aside and renamed into place, so that a game stopped halfway leaves no file that could be read. There
  // is no need to flush it to the disk: a file that a power cut damaged fails its digest.
  fs::path part = file;
  part += fmt::format(".{}{}", ::getpid(), kPartExtension);
  bool written = false;
  try {
    // Opened as every other write is: a plain file only, and without waiting on a pipe or a device in its place.
    const int descriptor = DiskFileSystem::OpenToWrite(part);
    written = WriteWhole(descriptor, &header, sizeof header) && WriteWhole(descriptor, bitmap.pixels.data(), bytes);
    written &= ::close(descriptor) == 0;
  } catch (const Error&) {
  }
  std::error_code error;
  if (written) fs::rename(part, file, error);
  if (!written || error) fs::remove(part, error);
  return written && !error;
}

}  // namespace

RasterCache::Key RasterCache::KeyOf(std::string_view svg, int width, int height) {
  return {DigestOf(svg.data(), svg.size()), width, height, RasterisingStamp()};
}

RasterCache::RasterCache(std::filesystem::path folder, std::uintmax_t largestBytes)
    : folder_(std::move(folder)), largestBytes_(largestBytes) {}

RasterCache::~RasterCache() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (writer_.joinable()) writer_.join();
}

std::filesystem::path RasterCache::FileOf(const Key& key) const {
  const std::uint32_t size[4] = {static_cast<std::uint32_t>(key.width), static_cast<std::uint32_t>(key.height),
                                 key.stamp, kFormatVersion};
  std::uint64_t named[4] = {key.drawing[0], key.drawing[1]};
  std::memcpy(&named[2], size, sizeof size);
  const Digest name = DigestOf(named, sizeof named);
  return folder_ / fmt::format("{:016x}{:016x}{}", name[0], name[1], kRasterExtension);
}

std::optional<Bitmap> RasterCache::Find(const Key& key) {
  {
    const std::lock_guard lock(mutex_);
    if (failed_ && !std::exchange(toldFailure_, true)) {
      Log::Info("drawings cannot be kept in {}, so they are drawn again at each launch", folder_.string());
    }
  }
  const fs::path file = FileOf(key);
  std::error_code error;
  if (!fs::exists(file, error)) return std::nullopt;
  std::optional<Bitmap> bitmap = ReadRaster(file, key, largestBytes_);
  if (bitmap) {
    // The files used longest ago are the first to go.
    fs::last_write_time(file, fs::file_time_type::clock::now(), error);
  } else {
    fs::remove(file, error);
  }
  return bitmap;
}

void RasterCache::Keep(const Key& key, std::shared_ptr<const Bitmap> pixels) {
  if (!pixels || pixels->width < 1 || pixels->height < 1) return;
  const std::lock_guard lock(mutex_);
  writes_.push_back({key, std::move(pixels)});
  if (!writer_.joinable()) writer_ = std::thread([this] { WriteInTurn(); });
  changed_.notify_all();
}

void RasterCache::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return writes_.empty() && !writing_; });
}

void RasterCache::WriteInTurn() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !writes_.empty(); });
    // Writes asked for before the end are still made, so that the game's last drawings are not lost.
    if (writes_.empty()) return;
    Write write = std::move(writes_.front());
    writes_.pop_front();
    writing_ = true;
    lock.unlock();
    std::error_code error;
    fs::create_directories(folder_, error);
    const bool written = !error && WriteRaster(FileOf(write.key), write.key, *write.pixels);
    if (written) KeepUnderLargest();
    write.pixels.reset();
    lock.lock();
    writing_ = false;
    failed_ |= !written;
    changed_.notify_all();
  }
}

void RasterCache::KeepUnderLargest() const {
  struct Kept {
    fs::path file;
    fs::file_time_type lastUse;
    std::uintmax_t bytes;
  };
  std::vector<Kept> kept;
  std::uintmax_t total = 0;
  const auto abandoned = fs::file_time_type::clock::now() - kAbandonedAfter;
  std::error_code error;
  for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
    const fs::path& file = entry->path();
    const fs::file_time_type lastUse = entry->last_write_time(error);
    const std::uintmax_t bytes = entry->is_regular_file(error) ? entry->file_size(error) : 0;
    if (error) break;
    // Only the cache's own files are touched, whatever else the folder may hold.
    if (file.extension() == kPartExtension && lastUse < abandoned) {
      fs::remove(file, error);
    } else if (file.extension() == kRasterExtension) {
      kept.push_back({file, lastUse, bytes});
      total += bytes;
    }
  }
  std::ranges::sort(kept, {}, &Kept::lastUse);
  for (const Kept& oldest : kept) {
    if (total <= largestBytes_) break;
    if (fs::remove(oldest.file, error)) total -= oldest.bytes;
  }
}

}  // namespace qm
