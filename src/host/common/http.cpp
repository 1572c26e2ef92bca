/*
 * Runs one HTTP transfer to its end on the calling thread and returns an error text, which is
 * empty on success. A Connection sets up a libcurl easy handle and drives it through a multi
 * handle, so that between steps it can notice cancellation or a long silence. Received data and
 * progress reach the transfer's callbacks from inside that loop.
 */
#include "host/common/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <utility>

#include "engine/app/device.h"

namespace nutmeg::host {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* protocols = "http,https";
constexpr long maxRedirects = 10;
/// How soon a cancelled transfer ends.
constexpr int pollMilliseconds = 4;
/// A request gives up long before this; it ends a transfer that nobody looks after.
constexpr std::chrono::seconds abandonedAfter{30};

// Frees a C handle with the given function; unique_ptr skips the call when the handle is null.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

/// Newer servers send the number alone.
std::string StatusText(long status) {
  static const std::map<long, const char*> reasons = {
      {400, " Bad Request"}, {401, " Unauthorized"},          {403, " Forbidden"},
      {404, " Not Found"},   {500, " Internal Server Error"}, {503, " Service Unavailable"}};
  return fmt::format("HTTP {}{}", status, reasons.contains(status) ? reasons.at(status) : "");
}

class Connection {
 public:
  explicit Connection(const HttpTransfer& transfer) : transfer(transfer) {}
  // This body runs before the members are destroyed, so the easy handle is detached while both
  // handles still exist.
  ~Connection() { curl_multi_remove_handle(multi.get(), easy.get()); }

  std::string Run() {
    if (!AddHeaders()) return "A header holds a line break";
    Configure();
    if (curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) return "Failed initialization";
    // Running starts at 1 only to enter the loop; each perform call overwrites it. Both a finished
    // transfer and a failed perform leave the loop, and Outcome tells them apart.
    for (int running = 1; curl_multi_perform(multi.get(), &running) == CURLM_OK && running;) {
      if (transfer.cancelled) return "Request aborted";
      // This measures time since bytes last moved, not total time: a slow download may run for
      // minutes as long as no gap exceeds 30 seconds.
      if (Clock::now() - lastActivity > abandonedAfter) return "Timeout was reached";
      curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    return Outcome();
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy.get(), option, value);
  }

  bool AddHeaders() {
    for (const auto& [name, value] : transfer.headers) {
      const std::string line = name + ": " + value;
      // A line break inside a name or value would start another header line in the request.
      if (line.find_first_of("\r\n") != std::string::npos) return false;
      // Appending returns the head of the same list, so ownership must be released first;
      // otherwise reset would free the list that it is being given.
      headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    return true;
  }

  void Configure() {
    Set(CURLOPT_URL, transfer.url.c_str());
    // The formatted text is a temporary, which is enough because libcurl copies string options
    // such as this one.
    Set(CURLOPT_USERAGENT,
        fmt::format("{}/{}", Device::productName, Device::productVersion).c_str());
    Set(CURLOPT_HTTPHEADER, headers.get());
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, maxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // With this, a status of 400 or more ends the transfer as an error instead of delivering the
    // error page to onData.
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise an abort waits for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &OnData);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
    if (const auto& body = transfer.body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
      // libcurl keeps this pointer without copying the bytes, so the transfer's body must stay
      // unchanged until Run returns.
      Set(CURLOPT_POSTFIELDS, body->empty() ? "" : reinterpret_cast<const char*>(body->data()));
    }
  }

  std::string Outcome() {
    // The most specific cause wins: an exception from the receiver, then the HTTP status, then
    // libcurl's own result. Without this order, a receiver's failure would show up only as a
    // generic write error.
    if (!receiverError.empty()) return receiverError;
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) return StatusText(status);
    int remaining = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining);
    // No message means that the transfer never completed, for instance because perform failed, so
    // it counts as a receive error.
    const CURLcode result = message ? message->data.result : CURLE_RECV_ERROR;
    return result == CURLE_OK ? "" : curl_easy_strerror(result);
  }

  static std::size_t OnData(char* data, std::size_t, std::size_t size, void* self) {
    auto& connection = *static_cast<Connection*>(self);
    // An exception must not unwind through libcurl's C code, so its text is kept for Outcome and
    // the return value stops the transfer.
    try {
      connection.transfer.onData({reinterpret_cast<const std::uint8_t*>(data), size});
      return size;
    } catch (const std::exception& failure) {
      connection.receiverError = failure.what();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  static int OnProgress(void* self, curl_off_t length, curl_off_t received, curl_off_t,
                        curl_off_t sent) {
    auto& connection = *static_cast<Connection*>(self);
    // libcurl calls this even when nothing has moved. Only a changed byte total counts as
    // activity, so idle calls do not postpone the timeout.
    if (std::exchange(connection.bytesMoved, received + sent) == received + sent) return 0;
    connection.lastActivity = Clock::now();
    // libcurl reports a length of 0 while the size is unknown.
    connection.transfer.onActivity(length > 0 ? std::optional(length) : std::nullopt);
    return 0;
  }

  const HttpTransfer& transfer;
  std::string receiverError;
  curl_off_t bytesMoved = 0;
  Clock::time_point lastActivity = Clock::now();
  // Members are destroyed in reverse order, so the header list, which libcurl uses without
  // copying, outlives the handles.
  Owned<curl_slist, curl_slist_free_all> headers;
  Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

}  // namespace

std::string RunHttp(const HttpTransfer& transfer) {
  // The static runs the global setup once, even with several threads calling, and a failure is
  // returned again to later callers.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) return curl_easy_strerror(started);
  return Connection(transfer).Run();
}

}  // namespace nutmeg::host
