// Any bytes are either refused as a save, or give one that survives being written and read again
// and whose stages merge into a sound catalogue.

#include <cstdlib>
#include <set>

#include "data/catalogue/stage_datas.h"
#include "data/records/game_data.h"
#include "data/serial/nrbf_format.h"
#include "data/serial/record_binary.h"

using namespace nutmeg;
using namespace nutmeg::data;

namespace {

void Check(std::span<const std::uint8_t> bytes) {
  GameDataPtr saved;
  try {
    saved = FromBinary<GameData>(bytes);
  } catch (const nrbf::FormatError&) {
    return;
  }
  const Bytes written = ToBinary(*saved);
  if (ToBinary(*FromBinary<GameData>(written)) != written) std::abort();

  StageDatas stages;
  stages.list.push_back(std::make_shared<StageData>());
  stages.ConvertToData(saved->stages);
  std::set<std::string> ids;
  for (const StagePtr& stage : stages.list) {
    const bool hasSoundStars = stage->star >= 0 && stage->star <= StageData::maxStars;
    if (!hasSoundStars || !ids.insert(stage->id).second) std::abort();
  }
}

Bytes ValidSave() {
  GameData data;
  for (const char* id : {"a", "b"}) {
    const StagePtr stage = data.stages.emplace_back(std::make_shared<StageData>());
    stage->id = id;
    stage->SetTrackDatas({{"x.mp3", "x.mid"}});
    stage->Mp3Urls();
    data.balls.push_back({.id = id});
  }
  return ToBinary(data);
}

/// A valid save with changes: each three bytes of `changes` are a place in it and a new value.
Bytes ChangedSave(std::span<const std::uint8_t> changes) {
  static const Bytes valid = ValidSave();
  Bytes save = valid;
  for (; changes.size() >= 3; changes = changes.subspan(3)) {
    save[(changes[0] << 8 | changes[1]) % save.size()] = changes[2];
  }
  return save;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Check({data, size});
  // This reaches the depths of the reader without a corpus.
  Check(ChangedSave({data, size}));
  return 0;
}
