// What the launch brings besides the menu: the update box, push messages and the remote stage
// list, with the local services and a server on loopback.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "data/store/data_manager.h"
#include "driver/song_chooser.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "music/midi/midi_events.h"
#include "music/midi/midi_file_writer.h"
#include "play/play_test.h"
#include "support/test_server.h"

namespace nutmeg::test {
namespace {

using nlohmann::json;

constexpr const char* song = "ode_to_joy";
/// Seconds, of the song's MP3.
constexpr float songLength = 92.7f;

/// A note file with note-ons at these times, at 120 beats a minute.
std::string NoteFileOf(const std::vector<float>& times) {
  // The track has no tempo event, which in MIDI means 120 beats a minute: 2 quarter notes, or 960
  // ticks, a second.
  constexpr std::uint16_t ticksPerQn = 480;
  constexpr float ticksPerSecond = 2 * ticksPerQn;
  music::MidiTrack track;
  for (const float time : times) {
    const auto tick = static_cast<std::int64_t>(time * ticksPerSecond);
    // MIDI stores the distance from the event before, so the times must ascend. Notes at 3 s and
    // 3.75 s are ticks 2880 and 3600, written as 2880 and 720.
    track.Add<music::events::NoteOnEvent>(tick - track.totalTicks, 0, 60, 100);
    track.totalTicks = tick;
  }
  track.Add<music::events::EndOfTrackEvent>(0);
  std::vector<music::MidiTrack> tracks;
  tracks.push_back(std::move(track));
  std::ostringstream file;
  music::MidiFileWriter::WriteSMF({music::MidiFormat::Single, std::move(tracks), ticksPerQn}, file);
  return file.str();
}

// Inside this class and its tests, `Launch` names the class itself and hides the inherited method,
// which is why the tests write `PlayTest::Launch()`. What is arranged has to be in place before
// the launch that reads it.
class Launch : public PlayTest {
 protected:
  /// Remote values, as a flat object that the launch fetches; `services` adds to services.json.
  void ArrangeRemoteValues(const json& values, json services = json::object()) {
    // Each call writes services.json anew, so nothing from an earlier call in the same test is
    // left in it.
    services["remoteConfigUrl"] = server.Serve("/remote.json", values.dump());
    ArrangeFile("services.json", services.dump());
  }
  void ArrangePush(const json& data, const std::string& title = "A gift") {
    ArrangeFile("push.json",
                json{{"title", title}, {"body", "From the team"}, {"data", data}}.dump());
  }
  /// A stage list that gives the first song addresses on the server.
  void ArrangeStageList(const std::string& mp3Path, const std::string& midPath) {
    // The id is that of a built-in song, so the entry changes that song instead of adding one. The
    // innermost braces make an object, and those around it a list of one track.
    const json entry = {
        {"index", 0},
        {"name", "Ode to Joy"},
        {"id", song},
        {"description", "From the web"},
        {"unlockType", 3},
        {"unlockPrice", 0},
        {"trackDatas", {{{"urlMp3", server.Url(mp3Path)}, {"urlMid", server.Url(midPath)}}}}};
    // The game gets here in steps: services.json names the remote values, these name the list, and
    // the list names the song's files.
    const std::string list =
        server.Serve("/stages.json", json{{"time_created", "today"}, {"list", {entry}}}.dump());
    ArrangeRemoteValues({{"gameStageUrl", list}});
  }
  /// Serves the built-in song's files, read while a save is arranged.
  void ServeTheSong(const std::string& mp3Path, const std::string& midPath) {
    ArrangeSave([&](data::GameData&) {
      server.Serve(mp3Path, *Resources::Read("tracks/ode_to_joy.mp3"));
      server.Serve(midPath, *Resources::Read("tracks/ode_to_joy.mid"));
    });
  }
  // Returns without waiting for the load, so that a caller can wait for a run as well as for a
  // refusal.
  void PlayTheSong() {
    Settle();
    driver::ChooseSong(*game, song);
  }
  /// To the menu, with a stage list whose song has this note file.
  void LaunchWithNoteFile(const std::string& notes) {
    ServeTheSong("/ode.mp3", "/ode.mid");
    // Has to come after `ServeTheSong`, as it replaces the good note file at the same address.
    server.Serve("/ode.mid", notes);
    ArrangeStageList("/ode.mp3", "/ode.mid");
    LaunchToMenu();
  }
  /// Plays the song, whose note file is refused with a box, and closes the box.
  void PlayTheRefusedSong() {
    PlayTheSong();
    UntilShown("ERROR #Exception", 20);
    Until(GameState::Idle);
    Tap("Ok");
  }

  // New for each test, so the request counts start from none.
  TestServer server;
};

TEST_F(Launch, ABuildBelowTheSuggestedVersionAsksForAnUpdateAndLaterGoesOnToTheMenu) {
  ArrangePush({{"coin", "50"}});
  // Far above a real build number, and still within an int, which ends at 2147483647.
  ArrangeRemoteValues({{"suggestUpdateVersion", 2000000000}});
  ArrangeSave();
  PlayTest::Launch();
  UntilShown("New version avaiable!", 20);
  EXPECT_EQ(State(), GameState::LoadMain);
  Tap("Later");
  Until(GameState::Idle);
  EXPECT_FALSE(Shows("A gift")) << "The update box takes the place of the push action";
}

TEST_F(Launch, TheBackKeyOnTheUpdateBoxIsLater) {
  ArrangeRemoteValues({{"suggestUpdateVersion", 2000000000}});
  ArrangeSave();
  PlayTest::Launch();
  UntilShown("New version avaiable!", 20);
  Back();
  Until(GameState::Idle);
}

TEST_F(Launch, UpdateOpensTheStorePageAndStaysOnTheSplashWithTheBoxUntilLater) {
  // With an empty name the setting is left out, and the page is expected on the default host.
  for (const std::string store : {"", "https://store.example.com"}) {
    SCOPED_TRACE(store);
    ArrangeRemoteValues({{"suggestUpdateVersion", 2000000000}},
                        store.empty() ? json::object() : json{{"storeHostAndroid", store}});
    ArrangeSave();
    PlayTest::Launch();
    UntilShown("New version avaiable!", 20);
    Tap("Update");
    // Time enough for the launch to go on to the menu, if the tap had wrongly let it.
    Wait(3);
    const std::string page = store.empty() ? "https://play.google.com" : store;
    // Exactly one address may have been opened, so a second opening fails too.
    EXPECT_THAT(game->host.openedUrls,
                testing::ElementsAre(page + "/store/apps/details?id=com.tarvik.test"));
    EXPECT_EQ(State(), GameState::LoadMain);
    EXPECT_TRUE(Shows("Play the beautiful beat"));
    EXPECT_TRUE(Shows("New version avaiable!")) << "The player is not left on the splash";
    Tap("Later");
    Until(GameState::Idle);
  }
}

TEST_F(Launch, RemoteValuesReachTheSettingsButThoseThatDoNotParseLeaveThem) {
  // Asked for anew at each use, so the checks after the second launch read the settings of that
  // launch.
  const auto settings = [] { return data::DataManager::GameConfig(); };
  ArrangeSave();
  LaunchToMenu();
  const int adsAfter = settings()->timePlayToShowAds;
  const float levelMin = settings()->gameLevelMin;

  // The fetched values are cached, so one launch tells it all: a word and a number too large
  // for a float.
  ArrangeRemoteValues({{"timePlayToShowAds", "soon"},
                       {"gameLevelMin", "1" + std::string(60, '0')},
                       {"gameLevelMax", "7.5"},
                       {"notiLocalHappyTime", 19},
                       {"timePlayReduceToShowAds", 7},
                       {"ABTesting", ""}});
  LaunchToMenu();
  EXPECT_EQ(settings()->timePlayToShowAds, adsAfter);
  EXPECT_EQ(settings()->gameLevelMin, levelMin);
  EXPECT_EQ(settings()->gameLevelMax, 7.5f) << "The values after a bad one are copied too";
  EXPECT_EQ(settings()->notiLocalHappyTime, 19);
  EXPECT_EQ(settings()->timePlayReduceToShowAds, 7);
  EXPECT_FALSE(data::DataManager::UserData()->ABTesting().empty()) << "An empty group is no group";
}

TEST_F(Launch, APushGiftOpensOverTheMenuAndCreditsItsDiamondsOnce) {
  // A JSON object of this library sorts its keys, so `coin` comes before `url` whatever the order
  // here.
  ArrangePush({{"coin", "50"}, {"url", "https://example.com"}});
  ArrangeSave();
  PlayTest::Launch();
  UntilShown("Someone send you a gift!", 20);
  UntilShown("A gift");
  Until(GameState::Idle);
  EXPECT_FALSE(Shows("Ok")) << "Only the first key is acted on";
  const int before = Status().coins;
  Tap("OpenGift");
  Until([&] { return Status().coins == before + 50; }, "the gift's diamonds");
  // A second credit would come in this time, after the first has already met the condition above.
  Wait(4);
  EXPECT_EQ(Status().coins, before + 50);
  EXPECT_FALSE(Shows("A gift")) << "The gift closes by itself";
}

TEST_F(Launch, AGiftThatIsNotAWholeNumberOfDiamondsGivesNone) {
  // A negative number, a word, and a number too large for an int. The box opens for each of them;
  // only the credit is left out.
  for (const char* value : {"-50", "lots", "99999999999"}) {
    SCOPED_TRACE(value);
    ArrangePush({{"coin", value}});
    ArrangeSave();
    PlayTest::Launch();
    UntilShown("A gift", 20);
    const int before = Status().coins;
    Tap("OpenGift");
    // As long as the wait after the good gift above, so a late credit would be seen.
    Wait(4);
    EXPECT_EQ(Status().coins, before);
  }
}

TEST_F(Launch, APushLinkIsOfferedOnlyForAWebAddress) {
  ArrangePush({{"url", "file:///etc/passwd"}}, "A link");
  ArrangeSave();
  PlayTest::Launch();
  Until(GameState::Idle, 20);
  // `Shows` looks at one moment only, so a box that comes late gets a second to appear.
  Wait(1);
  EXPECT_FALSE(Shows("A link"));

  // The same title as before, now with a web address, shows that the address made the difference.
  ArrangePush({{"url", "https://example.com/news"}}, "A link");
  PlayTest::Launch();
  UntilShown("A link", 20);
  Tap("Ok");
  Settle();
  EXPECT_EQ(State(), GameState::Idle);
}

TEST_F(Launch, ARemoteSongDownloadsOncePlaysAndPlaysAgainOffline) {
  ServeTheSong("/ode.mp3", "/ode.mid");
  ArrangeStageList("/ode.mp3", "/ode.mid");
  LaunchToMenu();
  PlayTheSong();
  StartRun();
  EXPECT_EQ(server.RequestCount("/ode.mp3"), 1);
  EXPECT_EQ(server.RequestCount("/ode.mid"), 1);
  // Leaves the run by the player's own way, back to the menu of the same game.
  Tap("Pause");
  Tap("Home");
  Tap("Ok");
  Until(GameState::Idle);

  // From here a request could not be answered, so the run needs both files from the cache.
  game->SetNetwork(false);
  PlayTheSong();
  StartRun();
  EXPECT_EQ(server.RequestCount("/ode.mp3"), 1) << "The second run plays from the cache";
}

TEST_F(Launch, ADamagedNoteFileIsNotKeptAndComesAgainOnceTheHostServesItRight) {
  // Starts with the mark of a MIDI file, so a look at the first bytes alone would let it pass.
  LaunchWithNoteFile("MThd, then a proxy's page about the weather");
  PlayTheRefusedSong();

  server.Serve("/ode.mid", *Resources::Read("tracks/ode_to_joy.mid"));
  expectedExceptions = 1;  // The reader's, logged.
  Relaunch();
  PlayTheSong();
  Until(GameState::Ready, 30);
  EXPECT_EQ(Status().stage, song);
  // One request for the damaged file and one after the relaunch. Had the damaged file been kept,
  // there would be no second request.
  EXPECT_EQ(server.RequestCount("/ode.mid"), 2);
}

TEST_F(Launch, AStageListAtAnAddressOnTheDeviceIsNotRead) {
  // The list tries both things a list can do: change a song that is there and add a new one.
  const json renaming = {{"index", 0}, {"id", song}, {"name", "Renamed"}, {"unlockPrice", 0}};
  const json adding = {
      {"index", 1},
      {"id", "from_the_device"},
      {"name", "From the device"},
      {"trackDatas", {{{"urlMp3", server.Url("/a.mp3")}, {"urlMid", server.Url("/a.mid")}}}}};
  ArrangeFile("stages.json", json{{"time_created", "today"}, {"list", {renaming, adding}}}.dump());
  // The first address leads to a well-formed list, so its songs would show up if it were read.
  for (const std::string& url :
       {"file://" + PathOf("stages.json"), std::string("file:///etc/passwd")}) {
    SCOPED_TRACE(url);
    // Removes the values kept from the round before, so that this round's address is the one in
    // use.
    std::filesystem::remove(PathOf("remote_config.json"));
    ArrangeRemoteValues({{"gameStageUrl", url}});
    LaunchToMenu();
    const auto stages = data::DataManager::StageDatas();
    EXPECT_EQ(stages->Find(song)->name, "Ode to Joy");
    EXPECT_FALSE(stages->Find("from_the_device"));
    EXPECT_EQ(Logged("the stage list's address is not http or https"), 1);
    // The address is refused before a download is begun, not after one has failed.
    EXPECT_EQ(Logged("DODownloadJson"), 0);
  }
}

// A stage list's note file may go on long after its music, or be timed too slowly for it.
TEST_F(Launch, NotesPastTheEndOfTheMusicAreLeftOutAndTheRunEndsWithIt) {
  // The first note is at 93.7 s and the music ends at 92.7 s, so none of the three can become a
  // target and the file is refused.
  LaunchWithNoteFile(NoteFileOf({songLength + 1, 500, 2500}));
  PlayTheRefusedSong();

  std::vector<float> times;
  // Gives 117 notes, from 3 s to 90 s; the next, at 90.75 s, would pass the limit of 90.7 s. The
  // three added below lie after the end, the first at 93.2 s.
  for (float time = 3; time < songLength - 2; time += 0.75f) times.push_back(time);
  times.insert(times.end(), {songLength + 0.5f, 500, 2500});
  server.Serve("/ode.mid", NoteFileOf(times));
  PlayTheSong();
  CompleteRun();
  // The run has to end with the music, by 93.7 s at the latest, and not wait for the notes at 500
  // s and 2500 s.
  EXPECT_LE(Status().clock, songLength + 1);
  EXPECT_EQ(server.RequestCount("/ode.mid"), 2) << "The file that gave no targets was not kept";
}

TEST_F(Launch, ASongThatCannotBeDownloadedRollsBackWithABox) {
  // Nothing is served at either address.
  ArrangeStageList("/missing.mp3", "/missing.mid");
  LaunchToMenu();
  PlayTheSong();
  UntilShown("Oops...!", 20);
  Until(GameState::Idle);
  Tap("Ok");
  Settle();
  // The rollback has to leave a menu that can be used, not just the right state.
  UntilTappable("Play");
}

// The download stalls with the bar still low: on a slow machine the bar's catching up must not
// be taken for the stall, which is reported as such.
TEST_F(Launch, ASongWhoseDownloadStallsRollsBackWithItsBoxOnASlowMachine) {
  // Has to be set before the launch, which starts the game with these options.
  options.framesPerSecond = 10;
  server.Stall("/stalled.mp3", std::string(64, 'x'), /*tellsLength=*/false);
  ArrangeStageList("/stalled.mp3", "/stalled.mid");
  LaunchToMenu();
  PlayTheSong();
  UntilShown("Oops...!", 30);
  // Tells a stall from a download that failed outright, which opens a box with the same title.
  EXPECT_TRUE(Shows("took too long"));
  Until(GameState::Idle);
  Tap("Ok");
  UntilTappable("Play");
}

// The limit still holds for a load that does not answer, with no box, as the download's own
// time-out would come later.
TEST_F(Launch, NotesThatDoNotComeRollBackAfterFiveSecondsOnASlowMachine) {
  options.framesPerSecond = 10;
  // Only the music comes whole, so the load gets as far as the notes and waits there.
  ArrangeSave([&](data::GameData&) {
    server.Serve("/ode.mp3", *Resources::Read("tracks/ode_to_joy.mp3"));
  });
  server.Stall("/ode.mid", std::string(64, 'x'), /*tellsLength=*/false);
  ArrangeStageList("/ode.mp3", "/ode.mid");
  LaunchToMenu();
  PlayTheSong();
  // The five seconds are counted from this request, as fetching the music first takes time of its
  // own.
  Until([this] { return server.RequestCount("/ode.mid") == 1; }, "the notes to be asked for");
  // Half a second short of the limit, which is five frames at this rate: the load must not have
  // been given up yet.
  Wait(4.5);
  EXPECT_EQ(State(), GameState::LoadGame);
  Until(GameState::Idle);
  EXPECT_FALSE(Shows("Oops...!"));
}

}  // namespace
}  // namespace nutmeg::test
