/*
 * Answers HTTP requests on a thread of its own while the test's thread sets the answers up. The
 * public methods store an `Answer` for a path in `State`, and `Handle` notes each request and
 * looks its path up. Bodies sent in pieces go through a provider that the server calls after
 * `Handle` has returned and freed the mutex. Between pieces the provider can therefore wait on
 * that mutex until the test calls `Next` or `Release`. The destructor wakes such waits before it
 * stops the server.
 */
#include "support/test_server.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace nutmeg::test {
namespace {

constexpr const char* address = "127.0.0.1";
constexpr const char* contentType = "application/octet-stream";

}  // namespace

struct TestServer::State {
  using Answer = std::function<void(httplib::Response&)>;
  /// Called between two pieces of a body; returns whether to go on.
  using Gap = std::function<bool()>;

  void Route(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex);
    // Setting a path again replaces its earlier answer.
    answers[path] = std::move(answer);
  }

  void RouteInPieces(const std::string& path, std::string body, std::size_t pieces, Gap gap,
                     bool tellsLength = true) {
    // Captured by value, body included, because the server calls this long after the method has
    // returned.
    const auto send = [=](std::size_t offset, httplib::DataSink& sink) {
      if (offset > 0 && !gap()) return false;
      // The size is rounded up, and the last piece takes what is left: "stalled" has 7 bytes, so
      // two pieces are 4 and 3 bytes long. `pieces` must be at least 1, as it divides.
      const std::size_t size = std::min(body.size() - offset, (body.size() + pieces - 1) / pieces);
      if (!sink.write(body.data() + offset, size)) return false;
      // Without a length ahead the body is sent in chunks, and only `done` marks its end. With a
      // length the server stops by itself once that many bytes are out.
      if (!tellsLength && offset + size == body.size()) sink.done();
      return true;
    };
    Route(path, [=, length = body.size()](httplib::Response& response) {
      if (!tellsLength) return response.set_chunked_content_provider(contentType, send);
      response.set_content_provider(length, contentType,
                                    [=](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      return send(offset, sink);
                                    });
    });
  }

  void Handle(const httplib::Request& request, httplib::Response& response) {
    // Held while the answer runs, so an answer must not lock this mutex itself or wait for the
    // test. It only fills in the response; the waiting is left to the provider.
    const std::lock_guard lock(mutex);
    // Noted before the lookup, so requests that end in a 404 are listed too. A header that is sent
    // twice keeps one value.
    requests.push_back({request.method,
                        request.path,
                        request.body,
                        {request.headers.begin(), request.headers.end()}});
    if (const auto answer = answers.find(request.path); answer != answers.end()) {
      answer->second(response);
    } else {
      response.status = 404;
      response.set_content("Not found", "text/plain");
    }
  }

  void Raise(bool& flag) {
    // The flag changes under the lock. Otherwise a thread that has just checked it, but isn't
    // asleep yet, could miss the wake-up and wait on.
    const std::lock_guard lock(mutex);
    flag = true;
    changed.notify_all();
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;

  // Guards the answers, requests, flags and piece count below, which both the test's thread and
  // the server's threads use.
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Answer> answers;
  std::vector<Request> requests;
  bool released = false;
  bool closing = false;
  /// Of each paced answer, how many pieces may follow the first.
  int piecesLetGo = 0;
};

TestServer::TestServer() : state(std::make_unique<State>()) {
  // Clients that take a proxy from the environment would otherwise send loopback requests to it.
  setenv("no_proxy", address, true);
  const auto handle = std::bind_front(&State::Handle, state.get());
  state->server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
  // Binding comes before the thread starts, so the port is known to `Url` as soon as the
  // constructor ends.
  state->port = state->server.bind_to_any_port(address);
  if (state->port < 0) throw std::runtime_error("The test server found no port.");
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  // A server that has not started yet would miss being stopped.
  while (!state->server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  // Has to come first: an answer still waiting for the test would keep its server thread busy, and
  // the join would not return.
  state->Raise(state->closing);
  state->server.stop();
  state->thread.join();
}

std::string TestServer::Url(const std::string& path) const {
  return std::string("http://") + address + ":" + std::to_string(state->port) + path;
}

std::string TestServer::Serve(const std::string& path, std::string body, int status) {
  state->Route(path, [body = std::move(body), status](httplib::Response& response) {
    response.status = status;
    response.set_content(body, contentType);
  });
  return Url(path);
}

std::string TestServer::Serve(const std::string& path, const Bytes& body) {
  return Serve(path, std::string(body.begin(), body.end()));
}

std::string TestServer::Paced(const std::string& path, std::string body, int pieces,
                              bool tellsLength) {
  // `sent` is shared because the function is copied along with the provider. The first gap waits
  // for a count of 1, the second for 2. `piecesLetGo` only grows and is common to all paced paths,
  // so a `Next` called early is not lost. A second request for the path goes on from the old
  // `sent`.
  const auto wait = [this, sent = std::make_shared<int>(0)] {
    std::unique_lock lock(state->mutex);
    const int piece = ++*sent;
    state->changed.wait(lock, [&] { return state->piecesLetGo >= piece || state->closing; });
    return !state->closing;
  };
  state->RouteInPieces(path, std::move(body), pieces, wait, tellsLength);
  return Url(path);
}

std::string TestServer::Stall(const std::string& path, std::string body, bool tellsLength) {
  const auto wait = [this] {
    std::unique_lock lock(state->mutex);
    state->changed.wait(lock, [this] { return state->released || state->closing; });
    // False when the server closes without a release, which breaks the transfer off instead of
    // finishing it.
    return state->released;
  };
  state->RouteInPieces(path, std::move(body), 2, wait, tellsLength);
  return Url(path);
}

std::string TestServer::Drop(const std::string& path, std::string body) {
  // The gap refuses at once, so the client gets fewer bytes than the announced length.
  state->RouteInPieces(path, std::move(body), 2, [] { return false; });
  return Url(path);
}

std::string TestServer::Redirect(const std::string& path, std::string location) {
  state->Route(path, [location = std::move(location)](httplib::Response& response) {
    response.set_redirect(location);
  });
  return Url(path);
}

void TestServer::Release() { state->Raise(state->released); }

void TestServer::Next() {
  const std::lock_guard lock(state->mutex);
  ++state->piecesLetGo;
  state->changed.notify_all();
}

std::vector<TestServer::Request> TestServer::Requests() const {
  // Copies the list under the lock, so callers can go through it while requests still come in.
  const std::lock_guard lock(state->mutex);
  return state->requests;
}

int TestServer::RequestCount(const std::string& path) const {
  int count = 0;
  for (const Request& request : Requests()) count += request.path == path;
  return count;
}

}  // namespace nutmeg::test
