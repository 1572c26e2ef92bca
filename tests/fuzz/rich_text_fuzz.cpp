// Any bytes can be set and drawn as a text, in any style; a text that may shrink stays in its box.

#include <cstdlib>

#include "engine/app/app.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "host/common/temporary_folder.h"
#include "host/headless/headless_host.h"

using namespace nutmeg;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once for all inputs, in this order because each uses the one before; they are destroyed
  // in reverse.
  static host::TemporaryFolder dataFolder;
  static host::HeadlessHost device(dataFolder.Path());
  static App app(device);
  if (size < 3) return 0;

  // The first byte picks the style: 48 gives weight 0, wrapping and a minimum size of 8, without
  // rich text. The next two are the box's width and height, and the rest is the text.
  const TextStyle style{.weight = static_cast<FontWeight>(data[0] % 3),
                        .wrap = (data[0] & 16) != 0,
                        .minSize = data[0] & 32 ? 8.f : 0,
                        .richText = (data[0] & 192) != 0};
  const Rect box{Vec2(0), Vec2(data[1], data[2])};
  const std::string_view text(reinterpret_cast<const char*>(data) + 3, size - 3);
  Require(StripTags(text).size() <= text.size());

  const TextLayout layout = LayOutText(text, style, box, Color::white, 1);
  Require(layout.triangles.size() % 3 == 0);
  for (const FlatVertex& vertex : layout.triangles) {
    Require(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
    Require(vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1);
  }
  // With a minimum size of 8, a box up to 16 wide may be too narrow even for an ellipsis, so its
  // width is checked only from 17 on.
  const bool holdsAnEllipsis = box.size.x > 2 * style.minSize;
  if (style.minSize > 0 && holdsAnEllipsis) Require(layout.size.x <= box.size.x + 0.1f);
  return 0;
}
