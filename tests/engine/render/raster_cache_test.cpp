/*
 * Checks a cache that keeps rasterised drawings as files, so that a later launch can read them
 * instead of drawing again. A launch is played by one RasterCache object: the earlier one keeps a
 * bitmap under a key made from the drawing's text and size, and a later one over the same folder
 * looks for it. Between the two, tests damage the file, put pipes or folders in its place, or fill
 * the folder beyond its limit. Whatever is found must equal a fresh drawing pixel for pixel, and
 * anything doubtful must count as not found. Finish has to come before a test looks at what the
 * same object kept.
 */
#include "engine/render/raster_cache.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "engine/platform/content_folders.h"
#include "engine/render/image_codec.h"
#include "engine/render/sprite_library.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Large enough to be drawn in bands, with a gradient and edges between pixels.
constexpr std::string_view kDrawing =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">
  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#204080"/>
    <stop offset="1" stop-color="#f0a060" stop-opacity="0.6"/></linearGradient></defs>
  <rect width="400" height="300" fill="url(#g)"/>
  <circle cx="150" cy="140" r="93.3" fill="#ffffff" fill-opacity="0.5"/></svg>)svg";
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// One digit changes and the length stays the same, so a key that went by length alone would take
// both drawings for one.
std::string Changed(std::string_view svg) {
  std::string changed(svg);
  changed.replace(changed.find("#ffffff"), 7, "#fffffe");
  return changed;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  // The stream is a temporary, so the bytes are flushed and the file closed by the end of the
  // statement.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The order of a directory's entries is not specified, so callers with more than one file compare
// without order.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

void ExpectSamePixels(const std::optional<Bitmap>& read, const std::optional<Bitmap>& drawn) {
  // A failed assertion returns from this helper only, and the calling test goes on.
  ASSERT_TRUE(read && drawn);
  EXPECT_EQ(std::pair(read->width, read->height), std::pair(drawn->width, drawn->height));
  // Compared as one truth, so that a failure does not print all 120000 pixels.
  EXPECT_TRUE(read->pixels == drawn->pixels);
}

struct RasterCacheTest : testing::Test {
  /// The cache of an earlier launch keeps the drawing, and is gone before the next looks.
  fs::path KeepDrawing(std::string_view svg = kDrawing, int width = kWidth, int height = kHeight) {
    // Destroyed on return without a call to Finish, so the destructor must see the write through
    // before the caller opens the file.
    RasterCache earlier(folder.path);
    const RasterCache::Key key = RasterCache::KeyOf(svg, width, height);
    earlier.Keep(key, std::make_shared<const Bitmap>(*RasteriseSvg(svg, width, height)));
    return earlier.FileOf(key);
  }

  TemporaryFolder folder;
  std::optional<Bitmap> fresh = RasteriseSvg(kDrawing, kWidth, kHeight);
};

TEST_F(RasterCacheTest, ReadsBackOnALaterLaunchTheVeryPixelsOfDrawingAfresh) {
  const fs::path file = KeepDrawing();
  EXPECT_TRUE(fs::is_regular_file(file));
  RasterCache later(folder.path);
  ExpectSamePixels(later.Find(RasterCache::KeyOf(kDrawing, kWidth, kHeight)), fresh);
  // Nothing was left aside while it was written.
  EXPECT_THAT(FilesIn(folder.path), testing::ElementsAre(file));
}

TEST_F(RasterCacheTest, FindsNothingForAnotherDrawingOrSize) {
  KeepDrawing();
  const std::string changed = Changed(kDrawing);
  RasterCache::Key otherWay = RasterCache::KeyOf(kDrawing, kWidth, kHeight);
  // Text and size stay equal here, and the stamp alone must be enough to miss.
  ++otherWay.stamp;
  const struct {
    const char* name;
    RasterCache::Key key;
  } cases[] = {
      {"a drawing one shade apart", RasterCache::KeyOf(changed, kWidth, kHeight)},
      {"a drawing cut short", RasterCache::KeyOf(kDrawing.substr(0, kDrawing.size() - 1), kWidth, kHeight)},
      {"another width", RasterCache::KeyOf(kDrawing, kWidth + 1, kHeight)},
      {"another height", RasterCache::KeyOf(kDrawing, kWidth, kHeight - 1)},
      {"drawn another way", otherWay},
  };
  RasterCache later(folder.path);
  for (const auto& [name, key] : cases) EXPECT_FALSE(later.Find(key)) << name;
  // The misses before this must not have cost the drawing that was kept.
  ExpectSamePixels(later.Find(RasterCache::KeyOf(kDrawing, kWidth, kHeight)), fresh);
}

TEST_F(RasterCacheTest, DrawsAgainWhereAFileIsDamagedAndThenKeepsItAfresh) {
  // From the end when negative.
  const auto flipBit = [](std::ptrdiff_t at) {
    return [at](std::string bytes) {
      // A negative place counts from the end, so -1 is the last byte. The exclusive or turns over
      // a single bit and leaves the length as it was, so a check of size alone would not notice.
      bytes[at >= 0 ? at : std::ssize(bytes) + at] ^= 0x10;
      return bytes;
    };
  };
  const struct {
    const char* name;
    std::function<std::string(std::string)> damage;
  } cases[] = {
      {"empty", [](const std::string&) { return std::string(); }},
      {"cut within the header", [](const std::string& bytes) { return bytes.substr(0, 40); }},
      {"cut short by a byte", [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 1); }},
      {"a byte too many", [](const std::string& bytes) { return bytes + '\0'; }},
      {"a bit of the last pixel flipped", flipBit(-1)},
      {"a bit of the first pixel flipped", flipBit(64)},
      {"a bit of the width flipped", flipBit(12)},
      {"a bit of the columns flipped", flipBit(20)},
      {"a bit of the mark flipped", flipBit(0)},
  };
  const RasterCache::Key key = RasterCache::KeyOf(kDrawing, kWidth, kHeight);
  for (const auto& [name, damage] : cases) {
    // Each round writes a sound file first, so every kind of damage is tried on its own.
    const fs::path file = KeepDrawing();
    WriteFile(file, damage(ReadFile(file)));
    RasterCache later(folder.path);
    EXPECT_FALSE(later.Find(key)) << name;
    // Find removes the file that it refuses, so the drawing can be kept again under the same name.
    EXPECT_FALSE(fs::exists(file)) << name;
    later.Keep(key, std::make_shared<const Bitmap>(*fresh));
    // Waits for the write, so that Find looks at a finished file.
    later.Finish();
    ExpectSamePixels(later.Find(key), fresh);
  }

  // A folder where the file should be is no file either.
  const fs::path file = RasterCache(folder.path).FileOf(key);
  // The last round left a sound file, which must go before a folder can take its name.
  fs::remove(file);
  fs::create_directory(file);
  EXPECT_FALSE(RasterCache(folder.path).Find(key));
  // Nor is a pipe, which would never give a byte if it were waited on.
  fs::remove(file);
  // Fails if anything still has the name, so the folder must be gone by now.
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  EXPECT_FALSE(RasterCache(folder.path).Find(key));
}

TEST_F(RasterCacheTest, APipeWhereItWritesAsideHoldsNothingBack) {
  const RasterCache::Key key = RasterCache::KeyOf(kDrawing, kWidth, kHeight);
  fs::path part = RasterCache(folder.path).FileOf(key);
  // The same name that the cache gives to its unfinished file: the final name, the process number
  // and "part". The test shares the process with the cache, so getpid agrees.
  part += fmt::format(".{}.part", ::getpid());
  ASSERT_EQ(::mkfifo(part.c_str(), 0644), 0);
  // Run on another thread because opening a pipe for writing can wait forever, which would
  // otherwise stop the test itself.
  std::future<void> kept = std::async(std::launch::async, [&] {
    RasterCache cache(folder.path);
    cache.Keep(key, std::make_shared<const Bitmap>(*fresh));
    cache.Finish();
  });
  // The future's destructor waits for its task, so leaving the test without freeing a stuck writer
  // would hang it.
  if (kept.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // A reader lets the waiting write through, so that the test ends.
    const int reader = ::open(part.c_str(), O_RDONLY | O_NONBLOCK);
    kept.wait();
    ::close(reader);
    FAIL() << "the cache waited on the pipe";
  }
  // Nothing was kept the first time, and the pipe must not have been taken for a raster.
  EXPECT_FALSE(RasterCache(folder.path).Find(key));
  RasterCache later(folder.path);
  // The second attempt succeeds, so the pipe must not block that name for good.
  later.Keep(key, std::make_shared<const Bitmap>(*fresh));
  later.Finish();
  ExpectSamePixels(later.Find(key), fresh);
}

TEST_F(RasterCacheTest, KeepsNothingWhereTheFolderCannotBeMadeAndNeverFails) {
  const fs::path file = folder.Write("taken", "not a folder");
  const RasterCache::Key key = RasterCache::KeyOf(kDrawing, kWidth, kHeight);
  // The first place is a file already and the second lies below a file, so neither can become a
  // folder.
  for (const fs::path& place : {file, file / "below"}) {
    RasterCache cache(place);
    cache.Keep(key, std::make_shared<const Bitmap>(*fresh));
    cache.Finish();
    EXPECT_FALSE(cache.Find(key)) << place;
  }
  EXPECT_EQ(ReadFile(file), "not a folder");
}

TEST_F(RasterCacheTest, StaysUnderItsSizeByLettingGoOfWhatWasUsedLongestAgo) {
  const fs::path first = KeepDrawing(kDrawing, kWidth, kHeight);
  // The limit is measured in files of this size, so it holds whatever the format takes up per
  // pixel.
  const std::uintmax_t bytes = fs::file_size(first);
  const std::string second = Changed(kDrawing);
  KeepDrawing(second, kWidth, kHeight);
  // Whatever else the folder holds is left alone, and a file that a stopped game left half written is cleared away
  // once it is old.
  const fs::path other = folder.Write("notes.txt", "mine");
  const fs::path abandoned = folder.Write("half.raster.123.part", "half");
  const fs::path underWay = folder.Write("half.raster.456.part", "half");
  // Two hours old, while the other unfinished file is new and may belong to a game that is still
  // writing it.
  fs::last_write_time(abandoned, fs::file_time_type::clock::now() - std::chrono::hours(2));

  // Room for two and a half files: two fit, and a third forces one out.
  RasterCache cache(folder.path, bytes * 5 / 2);
  // Reading the first makes the second the one used longest ago.
  const RasterCache::Key firstKey = RasterCache::KeyOf(kDrawing, kWidth, kHeight);
  // Without this read the first file, kept before the second, would be the one to go.
  ASSERT_TRUE(cache.Find(firstKey));
  // Ten pixels wider gives a key of its own and a file only slightly larger than the others.
  const RasterCache::Key third = RasterCache::KeyOf(kDrawing, kWidth + 10, kHeight);
  cache.Keep(third, std::make_shared<const Bitmap>(*RasteriseSvg(kDrawing, kWidth + 10, kHeight)));
  cache.Finish();

  // The second raster and the old unfinished file are gone; the notes and the new unfinished file
  // are not the cache's to remove.
  EXPECT_THAT(FilesIn(folder.path), testing::UnorderedElementsAre(first, cache.FileOf(third), other, underWay));
  EXPECT_FALSE(cache.Find(RasterCache::KeyOf(second, kWidth, kHeight)));
  ExpectSamePixels(cache.Find(firstKey), fresh);
}

TEST(SpriteRasters, AreKeptWhenLargeAndReadBackAsDrawn) {
  const TemporaryFolder art;
  const TemporaryFolder cache;
  art.Write("large.svg", kDrawing);
  const IconSet icons(BakedFolder() / "icons", ContentFolder() / "art/palettes.toml");
  Atlas atlas;
  // Each call builds a new library, so a raster from an earlier call can come back through the
  // folder as on a later launch. The bitmap is returned as a copy, since the texture may not
  // outlive the library.
  const auto drawnBy = [&](const fs::path& cacheFolder, Sprite sprite, int pixels) {
    SpriteLibrary sprites(art.path, icons, atlas);
    sprites.KeepRastersIn(cacheFolder);
    const TexturePtr texture = sprites.WorldTexture(sprite, pixels, false);
    return texture ? std::optional(texture->bitmap) : std::nullopt;
  };

  // A large drawing, and an icon, drawn large and small.
  for (const auto& [name, pixels] : {std::pair{"large", 512}, {"@funnel", 512}, {"large", 128}, {"@funnel", 64}}) {
    // Drawn with an empty cache path, this is the measure for both the first drawing and the one
    // read back.
    const std::optional<Bitmap> uncached = drawnBy({}, Sprite(name), pixels);
    const std::optional<Bitmap> first = drawnBy(cache.path, Sprite(name), pixels);
    // The library is already destroyed here, so a raster that it meant to keep must be on disk by
    // now.
    const bool kept = !FilesIn(cache.path).empty();
    // Of the sizes tried, 512 leaves a file while 128 and 64 leave none.
    EXPECT_EQ(kept, pixels >= 512) << name << " at " << pixels;
    ExpectSamePixels(first, uncached);
    ExpectSamePixels(drawnBy(cache.path, Sprite(name), pixels), uncached);
    // Emptied after each case, so that files of one do not count as kept by the next.
    fs::remove_all(cache.path);
    fs::create_directory(cache.path);
  }
}

}  // namespace
}  // namespace qm
