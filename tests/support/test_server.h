#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/base.h"

namespace nutmeg::test {

/// A real HTTP server on loopback. Each method says how a path ("/song.mp3") answers GET and POST
/// from now on, and returns its address. Any other path answers 404.
class TestServer {
 public:
  struct Request {
    std::string method, path, body;
    std::map<std::string, std::string> headers;
  };

  TestServer();
  ~TestServer();

  std::string Url(const std::string& path) const;

  std::string Serve(const std::string& path, std::string body, int status = 200);
  std::string Serve(const std::string& path, const Bytes& body);
  /// Sends the first of `pieces` equal pieces, and each further one when `Next` lets it, with or
  /// without the length ahead. The test paces it, never the clock.
  std::string Paced(const std::string& path, std::string body, int pieces, bool tellsLength = true);
  /// Sends the first half of the body and then nothing, until `Release`.
  std::string Stall(const std::string& path, std::string body = "stalled", bool tellsLength = true);
  /// Sends the first half of the body and closes the connection.
  std::string Drop(const std::string& path, std::string body = "dropped");
  std::string Redirect(const std::string& path, std::string location);

  /// Lets every stalled answer finish, now and from now on.
  void Release();
  /// Lets one more piece of each paced answer go.
  void Next();

  /// All that were asked so far, in order.
  std::vector<Request> Requests() const;
  int RequestCount(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace nutmeg::test
