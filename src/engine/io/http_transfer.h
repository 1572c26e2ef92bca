#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/base/base.h"

namespace nutmeg::engine {

/// What a `WebRequest` asks of the host; see `Host::Fetch`.
struct HttpTransfer {
  const std::string& url;
  /// With a body it is a POST.
  const std::optional<Bytes>& body;
  const std::map<std::string, std::string>& headers;
  /// Once this is set the transfer ends within a few milliseconds.
  const std::atomic<bool>& cancelled;
  /// Called whenever anything was sent or received, with the answer's length if that is known.
  std::function<void(std::optional<std::int64_t> length)> onActivity;
  /// Called with each piece of the answer's body. What it throws ends the transfer.
  std::function<void(std::span<const std::uint8_t>)> onData;
};

}  // namespace nutmeg::engine
