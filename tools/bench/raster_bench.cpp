#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/error.h"
#include "engine/data/data_value.h"
#include "engine/platform/content_folders.h"
#include "engine/render/image_codec.h"
#include "engine/render/raster_cache.h"

namespace qm {
namespace {

/// The title's backdrop at the size that a window of 1280x720 draws it: rasterised (0), or read back from the cache
/// folder, as every launch after the first does (1).
void TitleBackdrop(benchmark::State& state) {
  constexpr int kPixels = 1722;
  const std::string svg = ReadContentFile(ContentFolder() / "art/backdrops/title.svg");
  std::string folder = std::filesystem::temp_directory_path() / "quillmere-bench-XXXXXX";
  if (!mkdtemp(folder.data())) throw Error("cannot make a scratch folder");
  {
    RasterCache cache(folder);
    const RasterCache::Key key = RasterCache::KeyOf(svg, kPixels, kPixels);
    if (state.range(0) == 1) {
      cache.Keep(key, std::make_shared<const Bitmap>(RasteriseSvg(svg, kPixels, kPixels).value()));
      cache.Finish();
    }
    for (auto _ : state) {
      benchmark::DoNotOptimize(state.range(0) == 1 ? cache.Find(key) : RasteriseSvg(svg, kPixels, kPixels));
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(TitleBackdrop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qm
