#pragma once

#include <string>

#include "engine/io/http_transfer.h"

namespace nutmeg::host {

/// `Host::Fetch` over the machine's real network. Certificates are checked, and redirects lead only
/// to http and https. A status of 400 or more is an error: "HTTP 404 Not Found".
std::string RunHttp(const HttpTransfer& transfer);

}  // namespace nutmeg::host
