/*
 * Reads a built-in resource into a Content, at once or over frames, and signals a missing one by a
 * Content that holds nothing.
 */
#include "data/files/content.h"

#include "engine/io/resources.h"

namespace nutmeg::data {

Content Content::OfResource(ContentKind kind, const std::string& name) {
  switch (kind) {
    case ContentKind::Bytes:
      if (auto bytes = Resources::Read(name)) return std::move(*bytes);
      break;
    case ContentKind::Text:
      if (auto text = Resources::ReadText(name)) return std::move(*text);
      break;
    case ContentKind::AudioClip:
      // A null clip must fall through: wrapped in a Content it would count as loaded, because the
      // bool test looks only at which type is held.
      if (AudioClipPtr clip = LoadAudioClip(name)) return clip;
      break;
    case ContentKind::Texture:
      if (TexturePtr texture = LoadTexture(name)) return texture;
      break;
    case ContentKind::Unsupported:
      break;
  }
  return {};
}

// Writes through the pointer after at least one frame, so the target must outlive the routine.
// Kinds other than sound are still read in one go.
Routine Content::LoadResource(ContentKind kind, std::string name, Content* into) {
  if (kind != ContentKind::AudioClip) {
    co_await NextFrame();
    *into = OfResource(kind, name);
    co_return;
  }
  const AudioClipLoad load(name);
  // Always one frame at least, so that the report's frame does not depend on the thread's speed.
  do {
    co_await NextFrame();
  } while (!load.IsDone());
  if (load.Clip()) *into = load.Clip();
}

std::string Content::MissingResourceText(const std::string& name) {
  return "There is no file with the name [" + name +
         "] in any of the Resources folders.\n Check that the spelling of the fileName (without "
         "the extension) is correct or if the file exists in under a Resources folder";
}

}  // namespace nutmeg::data
