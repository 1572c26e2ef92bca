#pragma once

#include <string>
#include <variant>

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"

namespace nutmeg::data {

/// What a file is loaded as.
enum class ContentKind { Unsupported, Bytes, Text, AudioClip, Texture };

template <class T>
inline constexpr ContentKind contentKindOf = ContentKind::Unsupported;
template <>
inline constexpr ContentKind contentKindOf<Bytes> = ContentKind::Bytes;
template <>
inline constexpr ContentKind contentKindOf<std::string> = ContentKind::Text;
template <>
inline constexpr ContentKind contentKindOf<AudioClipPtr> = ContentKind::AudioClip;
template <>
inline constexpr ContentKind contentKindOf<TexturePtr> = ContentKind::Texture;

/// A loaded file of any kind, or nothing. It lets one routine serve every type asked for.
class Content {
 public:
  Content() = default;
  template <class T>
    requires(contentKindOf<T> != ContentKind::Unsupported)
  Content(T loaded) : value(std::move(loaded)) {}

  /// The built-in resource of that name, read at once; nothing when there is none.
  static Content OfResource(ContentKind kind, const std::string& name);
  /// The same over the next frames, so that a song does not stall one.
  static Routine LoadResource(ContentKind kind, std::string name, Content* into);
  /// What is logged about a resource that is not there.
  static std::string MissingResourceText(const std::string& name);

  explicit operator bool() const { return value.index() != 0; }

  /// An empty `T` when it holds none.
  template <class T>
  T Take() {
    if constexpr (contentKindOf<T> != ContentKind::Unsupported) {
      if (T* held = std::get_if<T>(&value)) return std::move(*held);
    }
    return {};
  }

 private:
  std::variant<std::monostate, Bytes, std::string, AudioClipPtr, TexturePtr> value;
};

}  // namespace nutmeg::data
