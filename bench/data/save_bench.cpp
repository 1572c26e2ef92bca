/*
 * Times the binary encoding and decoding of a save with 1,000 stages. LargeSave builds the data
 * before the clock starts, then Measure runs the given work in the benchmark loop and reports its
 * mean time against one shared target.
 */
#include "data/records/game_data.h"
#include "data/serial/record_binary.h"
#include "support/bench.h"

namespace nutmeg::data {
namespace {

constexpr int stageCount = 1000;
constexpr double targetMilliseconds = 5;

/// Every stage is a downloaded one, with its addresses read: the largest kind of record.
GameData LargeSave() {
  GameData data;
  for (int index = 0; index < stageCount; ++index) {
    const StagePtr stage = data.stages.emplace_back(std::make_shared<StageData>());
    stage->id = "stage_" + std::to_string(index);
    stage->name = "The song with the number " + std::to_string(index);
    stage->description = "Somebody and the Band";
    const std::string address = "https://songs.example/tracks/" + stage->id;
    stage->SetTrackDatas({{address + ".mp3", address + ".mid"}});
    // The results are dropped: reading the addresses here keeps that work out of the timed loop.
    stage->Mp3Urls();
    stage->MidUrls();
  }
  return data;
}

void Measure(benchmark::State& state, const std::string& name, auto work) {
  const double start = bench::ThreadSeconds();
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(work());
  // The mean over all iterations, in seconds: 2 s of thread time over 500 iterations is 0.004,
  // reported as 4 ms.
  const double seconds = (bench::ThreadSeconds() - start) / static_cast<double>(state.iterations());
  bench::Report(state, name, seconds * 1000, targetMilliseconds);
}

void EncodeSave(benchmark::State& state) {
  const GameData data = LargeSave();
  Measure(state, "ms to encode 1,000 stages", [&] { return ToBinary(data); });
}
BENCHMARK(EncodeSave);

void DecodeSave(benchmark::State& state) {
  const Bytes bytes = ToBinary(LargeSave());
  Measure(state, "ms to decode 1,000 stages", [&] { return FromBinary<GameData>(bytes); });
}
BENCHMARK(DecodeSave);

}  // namespace
}  // namespace nutmeg::data
