/*
 * Tests the two download helpers, `FileExtend` and the older `WWWHelper`, against a local server
 * that can serve, redirect, drop, stall or pace its answers. Routines run frame by frame on the
 * `FileExtend` component and report through a callback, which `Reports` records together with the
 * status. Several checks look at the cache folder as well, since a failed download must not leave
 * a file there that later passes for a good one. Timeouts count scaled game time, so tests change
 * the time scale to make long waits short or to stop the clock.
 */
#include <filesystem>

#include "data/catalogue/cloud_stages.h"
#include "data/data_test.h"
#include "data/files/file_utils.h"
#include "data/files/www_helper.h"
#include "support/test_server.h"
#include "support/test_sounds.h"

namespace nutmeg::data {
namespace {

using Status = WWWHelper::Status;
using Document = std::shared_ptr<CloudStages>;

/// Takes the reports of a routine, in either helper's order of arguments.
template <class T, class Kind = FileStatus>
struct Reports {
  // The returned callback holds `this`, so the `Reports` must outlive the routine it is given to.
  auto Callback() {
    if constexpr (std::is_same_v<Kind, Status>) {
      return [this](Kind status, T given) { Take(std::move(given), status); };
    } else {
      return [this](T given, Kind status) { Take(std::move(given), status); };
    }
  }

  void Take(T given, Kind status) {
    value = std::move(given);
    statuses.push_back(status);
  }

  /// The one status since the last call.
  Kind Only() {
    EXPECT_EQ(statuses.size(), 1u);
    // Empties the list for the next call, so one object can serve many runs. If nothing was
    // reported, `at` throws instead of returning a made-up status. The value is kept for later
    // checks.
    return std::exchange(statuses, {}).at(0);
  }

  T value{};
  std::vector<Kind> statuses;
};

class DownloadTest : public test::EngineTest {
 protected:
  // Members are initialised before this body runs, so `cache` is ready here. The folder itself is
  // not created, which leaves that to the code under test.
  DownloadTest() { host.folders.data = cache; }

  /// Returns the seconds that the routine took.
  double Run(Routine routine) {
    // Unscaled, because some tests speed game time up or stop it.
    const double start = Time::UnscaledNow();
    const RoutineHandle run = files.StartRoutine(std::move(routine));
    // The limit keeps a routine that never ends from hanging the whole run.
    EXPECT_TRUE(RunUntil([&] { return !run.IsRunning(); }, 30));
    return Time::UnscaledNow() - start;
  }

  FileStatus Get(const std::string& url, const std::string& fileName = "a.mid") {
    Run(FileExtend::DOGet<Bytes>(bytes.Callback(), url, fileName));
    return bytes.Only();
  }

  std::vector<std::string> Cached() const {
    std::vector<std::string> names;
    std::error_code noFolder;
    // With the error code a missing folder gives an empty list instead of an exception, so
    // "nothing cached" holds whether or not the folder was made.
    for (const auto& file : std::filesystem::directory_iterator(cache, noFolder)) {
      names.push_back(file.path().filename());
    }
    return names;
  }

  // The low sample rate keeps a minute of sound small.
  static Bytes Song(float seconds) { return test::WavOf({.seconds = seconds, .sampleRate = 8000}); }
  static Bytes Picture() { return Texture({30, 20}).ToPng(); }

  const std::string cache = dataFolder / "cache";
  test::TestServer server;
  FileExtend& files = Make<FileExtend>();
  Reports<Bytes> bytes;
  Reports<AudioClipPtr> clip;
};

TEST_F(DownloadTest, AFileIsDownloadedOnceAndThenWorksOffline) {
  // The address redirects, so the download has to follow it to reach the content.
  const std::string url = server.Redirect("/moved", server.Serve("/a.mid", "abc"));
  EXPECT_EQ(Get(url), FileStatus::Success);
  EXPECT_EQ(FileExtend::NetworkType(), "Wifi");

  host.network = Reachability::NotReachable;
  EXPECT_FALSE(FileExtend::IsConnected());
  // With no network the second call is answered from the cached copy, and the server's count stays
  // at 1.
  EXPECT_EQ(Get(url), FileStatus::Success);
  EXPECT_THAT(bytes.value, ElementsAre('a', 'b', 'c'));
  EXPECT_EQ(server.RequestCount("/a.mid"), 1);
}

TEST_F(DownloadTest, AFailedDownloadReportsOnceAndLeavesNothing) {
  // An empty body is told apart from the rest: the server did answer, but there was nothing to
  // store, hence `NotFound`.
  const std::pair<std::string, FileStatus> cases[] = {
      {"", FileStatus::Fail},
      {"no address", FileStatus::Fail},
      {server.Url("/missing"), FileStatus::Fail},
      {server.Drop("/dropped"), FileStatus::Fail},
      {server.Serve("/empty", ""), FileStatus::NotFound}};
  for (const auto& [url, status] : cases) {
    EXPECT_EQ(Get(url), status) << url;
    EXPECT_THAT(Cached(), IsEmpty()) << url;
  }
}

TEST_F(DownloadTest, AStallTimesOutAfterTenSecondsOfScaledTime) {
  float progress = 0;
  FileExtend::OnProcessChanged.Add(*app, [&](float value) { progress = value; });
  // Stops the timeout's clock while the first half travels, so the real speed of the connection
  // has no influence on the frames counted below.
  Time::SetScale(0);
  FileExtend::Get<Bytes>(bytes.Callback(), server.Stall("/a.mid", "half"), "a.mid");
  ASSERT_TRUE(RunUntil([&] { return progress > 0.4f; }));
  EXPECT_FALSE(Files::Exists(cache + "/a.mid")) << "a crash now must not leave it as cached";

  Time::SetScale(60);  // A second a frame.
  // Nine scaled seconds are within the limit of ten, and two more go past it. The margin of a
  // frame on either side allows for where in a frame the count begins.
  Step(9);
  EXPECT_THAT(bytes.statuses, IsEmpty());
  Step(2);
  EXPECT_EQ(bytes.Only(), FileStatus::TimeOut);
  EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(DownloadTest, ASlowDownloadThatKeepsMovingIsNeverTimedOut) {
  // Ten pieces, each 7 s of scaled time after the last: 63 s in all, against a limit of 8.
  const std::string url = server.Paced("/a.mid", std::string(300, 'x'), 10, false);
  float progress = 0;
  FileExtend::OnProcessChanged.Add(*app, [&](float value) { progress = value; });
  Reports<std::string> path;
  // The limit of 8 s applies to the time since the last progress, not to the whole download: gaps
  // of 7 s pass, though they add up to far more.
  const RoutineHandle run =
      files.StartRoutine(FileExtend::DODownload(path.Callback(), url, "a.mid", 8));
  // `seen` takes over the progress after each round, so that the wait inside ends just when a new
  // piece has arrived.
  for (float seen = 0; run.IsRunning(); seen = progress) {
    // Time stands still while a piece travels, so that how fast the machine is does not count.
    Time::SetScale(0);
    ASSERT_TRUE(RunUntil([&] { return progress != seen || !run.IsRunning(); }, 60));
    // The last piece also ends the routine, and then there is no further piece to ask for.
    if (!run.IsRunning()) break;
    Time::SetScale(60);  // A second a frame.
    Step(7);
    // Releases the next piece only after the 7 s have gone by.
    server.Next();
  }
  EXPECT_EQ(path.Only(), FileStatus::Success);
  EXPECT_EQ(Files::ReadText(path.value), std::string(300, 'x'));
}

TEST_F(DownloadTest, ANewerDownloadStopsTheOlderWhichFailsOnce) {
  // The second round uses the same file name for both downloads. Stopping the older one must not
  // take away the file that the newer one writes.
  for (const std::string newer : {"b.mid", "a.mid"}) {
    Reports<Bytes> older;
    FileExtend::Get<Bytes>(older.Callback(), server.Stall("/slow"), "a.mid");
    // Gives the older download time to get going before it is replaced.
    Step(3);
    EXPECT_EQ(Get(server.Serve("/fast", "abc"), newer), FileStatus::Success);
    EXPECT_EQ(older.Only(), FileStatus::Fail);
    EXPECT_THAT(Cached(), ElementsAre(newer));
    // Clears the cache, so that the next round cannot be answered from it.
    FileExtend::Delete(FileExtend::FileNameToPath(newer));
  }
}

TEST_F(DownloadTest, ANameThatIsNotPlainTouchesNothing) {
  Files::MakeFolders(cache);
  // An empty file counts as a failed download, and such files get deleted. If "../empty" were
  // followed out of the cache folder, this one would vanish.
  Files::Write(dataFolder / "empty", "");
  const std::string url = server.Serve("/a", "abc");
  // Two names climb out of the folder, one is a full path and one is empty. Each entry point has
  // to refuse them by itself, as they can be called separately.
  for (const std::string& name :
       {std::string("../empty"), std::string("../new"), dataFolder / "new", std::string()}) {
    EXPECT_EQ(Get(url, name), FileStatus::Fail);
    Run(FileExtend::DOLoad<Bytes>(bytes.Callback(), url, name));
    EXPECT_EQ(bytes.Only(), FileStatus::Fail);
    Run(FileExtend::DOLoadAudioClip(clip.Callback(), url, name, true));
    EXPECT_EQ(clip.Only(), FileStatus::Fail);
    Run(FileExtend::DoLoadFile<Bytes>(bytes.Callback(), name, true, 5));
    EXPECT_EQ(bytes.Only(), FileStatus::Fail);
    Reports<Bytes, Status> older;
    Run(WWWHelper::DoGetContent<Bytes>(older.Callback(), url, name, false));
    EXPECT_EQ(older.Only(), Status::UnknowError);
    WWWHelper::Delete(name);
  }
  // The name is checked before the request is sent, so not even the server notices.
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_TRUE(Files::Exists(dataFolder / "empty"));
}

TEST_F(DownloadTest, ASongMustBeAudioOfAMinuteOrItsCopyIsDeleted) {
  // One clip is a tenth of a second short of the minute, the other is no audio at all. Both have
  // been downloaded by the time this shows, so the copy has to be removed again.
  for (const Bytes& bad : {Song(59.9f), Bytes(100, 'x')}) {
    Run(FileExtend::DOGet<AudioClipPtr>(clip.Callback(), server.Serve("/a", bad), "a.mp3"));
    EXPECT_EQ(clip.Only(), FileStatus::Fail);
    EXPECT_THAT(Cached(), IsEmpty());
  }
  // Exactly 60 s is enough. The sound is WAV data requested under an .mp3 name, and the address
  // contains a plain space.
  Files::Write(dataFolder / "my song.wav", Song(60));
  const std::string url = "file://" + dataFolder / "my song.wav";
  // Even a local file takes at least half a second to be reported.
  EXPECT_GE(Run(FileExtend::DOLoadAudioClip(clip.Callback(), url, "a.mp3", true)), 0.5);
  EXPECT_EQ(clip.Only(), FileStatus::Success);
  EXPECT_EQ(clip.value->Length(), 60);

  // At a second a frame the stalled request runs into its limit quickly.
  Time::SetScale(60);
  Run(FileExtend::DOLoadAudioClip(clip.Callback(), server.Stall("/b"), "b.mp3", true));
  EXPECT_EQ(clip.Only(), FileStatus::TimeOut);
}

TEST_F(DownloadTest, JsonIsParsedOrItsFailureNamed) {
  // The answer with status 500 holds valid JSON but still fails, because the status is looked at
  // first. Text that breaks off midway is reported as `Exception`, apart from failed transfers.
  const std::pair<std::string, FileStatus> cases[] = {
      {server.Serve("/good", R"({"list": [{"id": "a"}]})"), FileStatus::Success},
      {server.Serve("/empty", ""), FileStatus::Fail},
      {server.Serve("/error", "{}", 500), FileStatus::Fail},
      {server.Serve("/cut", R"({"list": [)"), FileStatus::Exception}};
  for (const auto& [url, status] : cases) {
    Reports<Document> document;
    Run(FileExtend::DODownloadJson<CloudStages>(document.Callback(), url));
    EXPECT_EQ(document.Only(), status) << url;
    // The document is set for the good address and null for the others.
    EXPECT_EQ(document.value && document.value->list.at(0).id == "a", url.ends_with("good"));
  }
}

TEST_F(DownloadTest, TheTwoHelpersPivotTheirPicturesDifferently) {
  SpritePtr sprite;
  const auto take = [&](SpritePtr given) { sprite = given; };
  const std::string url = server.Serve("/a.png", Picture());
  // The good picture is loaded before each bad one, so the null that follows must come from the
  // failure and is not left over from the start.
  for (const std::string& bad : {server.Url("/missing"), server.Serve("/text", "abc")}) {
    Run(FileExtend::DOLoadSprite(url, take));
    EXPECT_EQ(sprite->texture->Size(), Pixels(30, 20));
    // `FileExtend` puts the pivot in the corner and `WWWHelper` in the middle, so swapping one for
    // the other moves the pictures on screen.
    EXPECT_EQ(sprite->pivot, Vec2(0));
    Run(FileExtend::DOLoadSprite(bad, take));
    EXPECT_EQ(sprite, nullptr);
  }
  Files::Write(dataFolder / "a.png", Picture());
  Run(WWWHelper::DoLoadSprite(dataFolder / "a.png", take));
  EXPECT_EQ(sprite->pivot, Vec2(0.5f));
  Run(WWWHelper::DoLoadSprite(dataFolder / "b.png", take));
  EXPECT_EQ(sprite, nullptr);
}

TEST_F(DownloadTest, ResourcesLoadByTypeAndName) {
  // A sound is asked for without its extension, raw bytes with it.
  Run(FileExtend::DOLoadRes<AudioClipPtr>(clip.Callback(), "tracks/ode_to_joy"));
  EXPECT_EQ(clip.Only(), FileStatus::Success);
  EXPECT_GT(clip.value->Length(), 60);
  Run(FileExtend::DOLoadRes<Bytes>(bytes.Callback(), "tracks/ode_to_joy.mid"));
  EXPECT_EQ(bytes.Only(), FileStatus::Success);
  // MIDI files begin with the letters "MThd".
  EXPECT_EQ(bytes.value.at(0), 'M');
  Run(FileExtend::DOLoadRes<AudioClipPtr>(clip.Callback(), "tracks/nothing"));
  EXPECT_EQ(clip.Only(), FileStatus::NotFound);

  Reports<int> unsupported;
  // The resource exists, but an `int` cannot be made from it. That is `Fail`, while a missing name
  // is `NotFound`.
  Run(FileExtend::DOLoadRes<int>(unsupported.Callback(), "tracks/ode_to_joy"));
  EXPECT_EQ(unsupported.Only(), FileStatus::Fail);

  Reports<std::string, Status> text;
  // Zero seconds means that it finished without waiting for a frame, unlike `DoLoadResource`.
  EXPECT_EQ(Run(WWWHelper::DoLoadResourceSync<std::string>(text.Callback(), "languages/en-UK")), 0);
  EXPECT_EQ(text.Only(), Status::Success);
  Run(WWWHelper::DoLoadResource<std::string>(text.Callback(), "languages/none"));
  EXPECT_EQ(text.Only(), Status::FileNotFound);
}

TEST_F(DownloadTest, SavedBytesLoadAgainAndAnEmptyFileIsDeletedOnRequest) {
  std::vector<FileStatus> saves;
  const auto note = [&](FileStatus status) { saves.push_back(status); };
  FileExtend::Save(note, cache + "/a", {'h', 'i'});
  // "a" is a file by now, so nothing can be stored below it, which gives `NotFound`. Saving no
  // bytes succeeds and leaves an empty file for the loads below.
  FileExtend::Save(note, cache + "/a/b", {});
  FileExtend::Save(note, cache + "/empty", {});
  EXPECT_THAT(saves, ElementsAre(FileStatus::Success, FileStatus::NotFound, FileStatus::Success));

  Reports<std::string> text;
  // An empty file fails to load both times. The order matters: the first pass must leave the file
  // in place for the second to delete.
  for (const bool deleteIfError : {false, true}) {
    Run(FileExtend::DoLoadFile<std::string>(text.Callback(), "empty", deleteIfError, 5));
    EXPECT_EQ(text.Only(), FileStatus::Fail);
    EXPECT_EQ(WWWHelper::IsExit("empty"), !deleteIfError);
  }
  Run(FileExtend::DoLoadFile<std::string>(text.Callback(), "a", true, 5));
  EXPECT_EQ(text.value, "hi");
}

TEST_F(DownloadTest, TheOlderHelperCachesAndTriesOnceMore) {
  Reports<std::string, Status> text;
  // Reports at once, without a frame, because there is no component to run the routine on.
  WWWHelper::GetContent<std::string>(text.Callback(), "", "a", false);
  EXPECT_EQ(text.Only(), Status::UnknowError) << "there is no component";
  Make<WWWHelper>();

  const std::pair<std::string, Status> failures[] = {
      {"", Status::FileNotFound},
      {server.Serve("/empty", ""), Status::FileNotFound},
      {server.Url("/missing"), Status::UrlNotExit}};
  for (const auto& [url, status] : failures) {
    Run(WWWHelper::DoGetContent<std::string>(text.Callback(), url, "a", false));
    EXPECT_EQ(text.Only(), status) << url;
  }
  Run(WWWHelper::DoGetContent<std::string>(text.Callback(), server.Stall("/slow"), "a", 0.1f));
  EXPECT_EQ(text.Only(), Status::TimeOut);

  host.network = Reachability::NotReachable;
  // Starts offline with the retry on: the request waits about three seconds, logging a countdown,
  // and then tries again. The network returns straight away, but that does not shorten the wait.
  WWWHelper::GetContent<std::string>(text.Callback(), server.Serve("/a", "abc"), "a", true);
  host.network = Reachability::CarrierNetwork;
  RunFor(2.9f);
  EXPECT_EQ(Logged("[WWWHelper] Trying get a in "), 3);
  // After 2.9 s nothing has been sent yet; the second attempt follows shortly and succeeds.
  EXPECT_EQ(server.RequestCount("/a"), 0);
  ASSERT_TRUE(RunUntil([&] { return !text.statuses.empty(); }));
  EXPECT_EQ(text.Only(), Status::Success);
  EXPECT_EQ(text.value, "abc");
  EXPECT_THAT(Cached(), ElementsAre("a"));
  EXPECT_EQ(WWWHelper::GetNetworkType(), "3G");
}

TEST_F(DownloadTest, APostSendsItsBodyAndNamesEachFailure) {
  Reports<Document, Status> answer;
  const auto post = [&](const std::string& url, float timeOut = 10) {
    Run(WWWHelper::DoPost<CloudStages>(url, {'h', 'i'}, {{"X-Key", "1"}}, answer.Callback(),
                                       timeOut));
    // Takes the status off the list, so each post must report exactly once.
    return answer.Only();
  };
  // Stops the test on failure, because the next line dereferences the answer.
  ASSERT_EQ(post(server.Serve("/good", R"({"time_created": "now"})")), Status::Success);
  EXPECT_EQ(answer.value->time_created, "now");
  EXPECT_EQ(server.Requests().at(0).body, "hi");
  EXPECT_EQ(server.Requests().at(0).headers.at("X-Key"), "1");

  // Text that cannot be parsed and an empty body are different failures, and a 401 has a status of
  // its own.
  EXPECT_EQ(post(server.Serve("/text", "abc")), Status::PasserError);
  EXPECT_EQ(post(server.Serve("/empty", "")), Status::UnknowError);
  EXPECT_EQ(post(server.Serve("/secret", "no", 401)), Status::Unauthorized);
  EXPECT_EQ(post(server.Stall("/slow"), 0.1f), Status::TimeOut);
  host.network = Reachability::NotReachable;
  EXPECT_EQ(post("http://host/a/b/c"), Status::NoInternet);
  // The log names the path without the host.
  EXPECT_EQ(Logged("Post:\nUrl: a/b/c\nError: NoInternet!"), 1);

  // Still offline, so this fails although the address was served above. Here it is `FileNotFound`,
  // where a post says `NoInternet`.
  Run(WWWHelper::DoDownloadJson<CloudStages>(answer.Callback(), server.Url("/good")));
  EXPECT_EQ(answer.Only(), Status::FileNotFound);
}

TEST(FileUtilsTest, ASongIsNamedAfterItsFile) {
  struct Case {
    const char *path, *id, *name, *description;
  };
  // The title is split at hyphens and blank parts are skipped: the first part becomes the name and
  // the last, if there is a second, the description. "a-b-c" gives "a" and "c", while "-dash
  // first" has one part and no description. In the id, separators turn into underscores.
  for (const auto& [path, id, name, description] : std::initializer_list<Case>{
           {"file:///a.b/My Band - Best Song.mp3", "My_Band_Best_Song", "My Band", "Best Song"},
           {"/ a-b-c .live.mp3", "a_b_c", "a", "c"},
           {"Solo.mp3", "Solo", "Solo", ""},
           {"/m/-dash first.mp3", "_dash_first", "dash first", ""},
           {"/m/ - - Last Words.mp3", "__Last_Words", "Last Words", ""},
           {"/a.b/no dot", "", "old", ""}}) {
    // Starts from a record named "old", so a name that was not replaced can be recognised. With
    // "no dot" there is no extension to cut off: the id becomes empty and the name stays.
    const StagePtr stage = FileUtils::UpdateInfo(NewItem("old"), path, "x.mid");
    EXPECT_EQ(std::tie(stage->id, stage->name, stage->description),
              std::tuple(id, name, description));
    // The track is stored even if the path gave no title.
    EXPECT_THAT(stage->TrackDatas(), ElementsAre(TrackData{path, "x.mid"}));
  }
  // An empty path leaves the id as it was, unlike a path whose file has no extension.
  EXPECT_EQ(FileUtils::UpdateInfo(NewItem("old"), "", "x.mid")->id, "old");
  // Nothing but separators, nothing before the dot, or no dot at all: each gives an empty title,
  // which callers must expect.
  for (const char* nameless : {"/m/ - .mp3", "/m/--.mp3", "/m/.mp3", "/m/no dot"}) {
    EXPECT_EQ(FileUtils::GetTitleByPath(nameless), "") << nameless;
  }
  EXPECT_EQ(FileUtils::GetTitleByPath("/m/My Band - Best Song.mp3"), "My Band");
}

}  // namespace
}  // namespace nutmeg::data
