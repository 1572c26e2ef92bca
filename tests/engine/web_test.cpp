/*
 * Runs web requests against a local test server and checks the body, error, progress and files
 * they leave. A request starts when it is constructed and moves on while the test steps frames, so
 * each test makes one, waits through the fixture's helpers and then reads the result. The server
 * can hold a reply back or drop it, which lets a test look at a transfer halfway.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/app/job.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "support/engine_test.h"
#include "support/test_server.h"
#include "support/test_sounds.h"

namespace nutmeg::test {
namespace {

using testing::HasSubstr;
using Into = WebRequest::Into;

class WebTest : public EngineTest {
 protected:
  // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
  void Finish(const WebRequest& request) {
    ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }, 30));
  }
  void AwaitFirstBytes(const WebRequest& request) {
    ASSERT_TRUE(RunUntil([&] { return request.Progress() > 0; }));
  }
  // The whole folder must be empty, so a partial download under another name counts as left behind
  // too.
  bool NoFileIsLeft() const { return std::filesystem::is_empty(dataFolder.Path()); }

  TestServer server;
  const WebRequest::Options toFile{.into = Into::File, .path = dataFolder / "song.mp3"};
};

TEST_F(WebTest, GetsAndPostsAndFollowsRedirects) {
  const WebRequest get(server.Redirect("/old", server.Serve("/new", "moved here")));
  Finish(get);
  EXPECT_EQ(get.Error(), "");
  EXPECT_EQ(get.BodyText(), "moved here");
  EXPECT_EQ(get.Progress(), 1);

  // Having a body is what makes this a POST. The zero byte in the middle shows that the body is
  // sent by its length, not as a C string.
  const WebRequest post(server.Serve("/scores", "thanks"),
                        {.body = Bytes{'a', 0, 'b'}, .headers = {{"X-Team", "blue"}}});
  Finish(post);
  EXPECT_EQ(post.BodyText(), "thanks");
  const auto seen = server.Requests().back();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.body, std::string("a\0b", 3));
  EXPECT_EQ(seen.headers.at("X-Team"), "blue");
}

TEST_F(WebTest, ADownloadShowsProgressAndAppearsOnlyWhenWhole) {
  WebRequest request(server.Stall("/song", "0123456789"), toFile);
  AwaitFirstBytes(request);
  EXPECT_FALSE(request.IsDone() || Files::Exists(toFile.path));
  server.Release();
  Finish(request);
  // Aborting a finished request must change nothing: no error appears and the file stays.
  request.Abort();
  EXPECT_EQ(request.Error(), "");
  EXPECT_EQ(Files::ReadText(toFile.path), "0123456789");

  const WebRequest unknownLength(server.Paced("/paced", std::string(600, 'x'), 600, false));
  // Each pass demands more progress than the last one saw, so progress has to grow even when the
  // total is not known.
  for (float seen = 0; seen < 3e-6f;) {
    ASSERT_TRUE(RunUntil([&] { return unknownLength.Progress() > seen; }, 60));
    // Read before the next piece is let go: it may arrive on the transfer's thread at once.
    seen = unknownLength.Progress();
    server.Next();
  }
  EXPECT_FALSE(unknownLength.IsDone());
}

TEST_F(WebTest, FailuresSayWhyAndLeaveNoFile) {
  // Each case is an address and a part of the error it must give. A redirect from the web may not
  // lead to a local file, although a file address given directly is accepted. /dev/zero has no
  // end, so reading it until it stops would hang.
  const std::pair<std::string, std::string> cases[] = {
      {server.Url("/missing"), "404 Not Found"},
      {server.Serve("/private", "no", 401), "401 Unauthorized"},
      {server.Drop("/drop"), "partial file"},
      {server.Redirect("/sly", "file://" + host.folders.assets + "/Sounds/Referee.wav"),
       "protocol"},
      {server.Redirect("/circle", "/circle"), "redirects"},
      {"ftp://127.0.0.1/song", "Not an http"},
      {"", "Not an http"},
      {"http://", "URL"},
      {"file:///no/such/file", "read"},
      {"file:///dev/zero", "read"}};
  for (const auto& [url, why] : cases) {
    const WebRequest request(url, toFile);
    Finish(request);
    EXPECT_THAT(request.Error(), HasSubstr(why)) << url;
    EXPECT_TRUE(NoFileIsLeft()) << url;
  }

  // The line break in the value would start a second header. The request must fail before anything
  // is sent, so the server counts none.
  const WebRequest smuggler(server.Url("/smuggled"), {.headers = {{"A", "b\r\nC: d"}}});
  Finish(smuggler);
  EXPECT_NE(smuggler.Error(), "");
  EXPECT_EQ(server.RequestCount("/smuggled"), 0);
}

TEST_F(WebTest, AbortingLosingTheNetworkAndStallingEndATransfer) {
  const std::string url = server.Stall("/song");
  const auto stallFor = [&](int frames) {
    for (int i = 0; i < frames; ++i) app->Step(0.1f);  // Past the host, which would keep real time.
  };
  const std::function<void(WebRequest&)> endings[] = {
      [](WebRequest& request) { request.Abort(); },
      [&](WebRequest& request) {
        // 98 steps of 0.1 make 9.8 seconds without data, which is still allowed; 105 more make
        // 20.3, which is not.
        stallFor(98);
        EXPECT_FALSE(request.IsDone());
        stallFor(105);
      },
      [&](WebRequest&) { host.network = Reachability::NotReachable; }};
  for (const auto& end : endings) {
    WebRequest request(url, toFile);
    AwaitFirstBytes(request);
    end(request);
    // No frame runs between the ending and this check, so losing the network must show as soon as
    // the request is asked.
    EXPECT_TRUE(request.IsDone());
    EXPECT_NE(request.Error(), "");
    EXPECT_TRUE(NoFileIsLeft());
  }

  // The last ending left the network unreachable, and this relies on it: the request fails on
  // construction, without a frame.
  EXPECT_THAT(WebRequest(server.Url("/offline")).Error(), HasSubstr("Couldn't resolve host name"));
  EXPECT_EQ(server.RequestCount("/offline"), 0);
}

TEST_F(WebTest, LocalFilesTakeExactlyOneFrameAndNeedNoNetwork) {
  host.network = Reachability::NotReachable;
  const std::string path = dataFolder / "100% my #1 song?.wav";
  const Bytes wav = WavOf({.seconds = 2});
  Files::Write(path, wav);
  const WebRequest bytes("file://" + path), clip("file://" + path, {.into = Into::AudioClip});
  RealWork::HoldBack(0);
  EXPECT_FALSE(bytes.IsDone() || clip.IsDone());
  Step();
  EXPECT_EQ(bytes.Body(), wav);
  EXPECT_EQ(clip.Clip()->Length(), 2);
}

TEST_F(WebTest, BodiesBecomeClipsAndPicturesOrNothing) {
  const std::string sound = server.Serve("/sound", WavOf(Tone()));
  const std::string picture = server.Serve("/picture", Texture({3, 2}).ToPng());
  const WebRequest clip(sound, {.into = Into::AudioClip}),
      notClip(picture, {.into = Into::AudioClip});
  const WebRequest png(picture, {.into = Into::Texture}), notPng(sound, {.into = Into::Texture});
  // A body that arrives but cannot be decoded is no transfer error: the error stays empty and the
  // clip or picture is null.
  for (const WebRequest* request : {&clip, &notClip, &png, &notPng}) {
    Finish(*request);
    EXPECT_EQ(request->Error(), "");
  }
  EXPECT_EQ(clip.Clip()->Length(), 1);
  EXPECT_EQ(png.Picture()->Size(), Pixels(3, 2));
  EXPECT_FALSE(notClip.Clip() || notPng.Picture());
}

TEST(UrlTest, EscapesAsFormData) {
  // Bytes are escaped one by one in lower-case hex, so é, two bytes in UTF-8, becomes %c3%a9.
  // Unescaping takes either case and leaves broken sequences such as %zz and a cut-off %4 as they
  // are.
  EXPECT_EQ(EscapeUrl("a b+c&d=é\n-_."), "a+b%2bc%26d%3d%c3%a9%0a-_.");
  EXPECT_EQ(UnescapeUrl("a+b%2B%c3%A9%zz%4"), "a b+é%zz%4");
  EXPECT_EQ(UnescapeUrl("%41"), "A");
}

}  // namespace
}  // namespace nutmeg::test
