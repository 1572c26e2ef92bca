// Any text is either refused as a remote stage list, or merges into a sorted catalogue whose ids
// are plain file names and whose addresses are on the web.

#include <cstdlib>

#include "data/catalogue/cloud_stages.h"
#include "data/serial/record_json.h"
#include "engine/app/app.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "host/headless/headless_host.h"

using namespace nutmeg;
using namespace nutmeg::data;

namespace {

void Check(std::string_view text) {
  CloudStages document;
  try {
    ReadJson(text, document);
  } catch (const std::exception&) {
    return;
  }
  StageDatas stages;
  document.MergeInto(stages);
  for (std::size_t i = 0; i < stages.list.size(); ++i) {
    const StageData& stage = *stages.list[i];
    if (!Files::IsPlainName(stage.id + ".mp3") || stage.id.empty()) std::abort();
    if (i > 0 && stage.index < stages.list[i - 1]->index) std::abort();
    for (const auto& [urlMp3, urlMid] : stage.TrackDatas()) {
      if (!IsWebAddress(urlMp3) || !IsWebAddress(urlMid)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The host keeps the log quiet.
  static host::HeadlessHost host("/nonexistent");
  const App app(host);

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text);
  // As one value of a valid list too, which reaches the merge without a corpus.
  constexpr std::string_view entry = R"({"id": "a", "index": 2, "trackDatas": [
      {"urlMp3": "http://a", "urlMid": "http://b"}]})";
  for (const std::string_view value : {"\"a\"", "2", "\"http://b\""}) {
    Check(Fill(R"({"list": [{0}]})", std::string(entry) + "," + Replace(entry, value, text)));
  }
  return 0;
}
