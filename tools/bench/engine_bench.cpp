/*
 * Times two engine pieces alone: formatting a number with grouped digits, and a store file's trip
 * through Encode and Decode, its one value of 1 << 20 = 1,048,576 bytes set before timing starts.
 */
#include <benchmark/benchmark.h>

#include "engine/core/number_format.h"
#include "engine/storage/store_file.h"

namespace qm {
namespace {

void FormatGroupedNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FormatNumber(1234567.5f, "N0"));
}
BENCHMARK(FormatGroupedNumber);

void EncodeAndDecodeMegabyteStoreFile(benchmark::State& state) {
  StoreFile file;
  file.Set("data", std::string(1 << 20, 'x'));
  for (auto _ : state) benchmark::DoNotOptimize(StoreFile::Decode(file.Encode()));
}
BENCHMARK(EncodeAndDecodeMegabyteStoreFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
