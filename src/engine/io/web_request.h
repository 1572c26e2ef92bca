#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"

namespace nutmeg::engine {

/// One transfer from an http, https or file address. It starts when it is made and never blocks:
/// ask `IsDone` once a frame. Redirects lead only to http and https, and a transfer that stalls for
/// 10 s fails. Destroying it aborts it.
class WebRequest {
 public:
  /// What becomes of the body.
  enum class Into { Memory, File, AudioClip, Texture };

  struct Options {
    Into into = Into::Memory;
    /// For `Into::File`. The file appears only when it is whole.
    std::string path;
    /// With a body the request is a POST.
    std::optional<Bytes> body;
    std::map<std::string, std::string> headers;
  };

  /// "file://" is followed by a path as it is, without escaping. A bad address fails, not throws.
  WebRequest(const std::string& url, Options options);
  explicit WebRequest(const std::string& url) : WebRequest(url, Options()) {}
  ~WebRequest();

  /// Whether it has ended, one way or another, and its clip or texture is decoded.
  bool IsDone() const;
  /// 0..1. It keeps moving while data arrives, also when the length is not known.
  float Progress() const;
  /// It ends at once, with an error, and leaves no file.
  void Abort();

  /// Empty unless the transfer failed or the server answered with a status of 400 or more.
  std::string Error() const;
  const Bytes& Body() const;
  std::string BodyText() const;
  /// Null when the body was no such thing; that is not an `Error`.
  AudioClipPtr Clip() const;
  TexturePtr Picture() const;

 private:
  class Transfer;
  std::unique_ptr<Transfer> transfer;
};

/// As form data: a blank becomes "+".
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);
/// Whether the scheme is http or https.
bool IsWebAddress(std::string_view url);

}  // namespace nutmeg::engine
