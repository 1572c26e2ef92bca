/*
 * Takes the player's own songs through the whole game: a tap on the empty slot opens the file
 * picker, the answer is analysed over several frames, and the finished song joins the catalogue
 * and gets ready to play. The tests check the catalogue, the files in the data folder and the
 * state of the run, often again after a new launch. The entry with the empty id is the slot for
 * the next song. Picking returns before the song is made, so a test has to wait for the song or
 * for a message before it looks at the outcome.
 */
#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

#include "data/store/data_manager.h"
#include "driver/song_chooser.h"
#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/audio/audio_clip.h"
#include "engine/io/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "music/chart/midi_helper.h"
#include "music/notes.h"
#include "music/players/music_manager.h"
#include "play/play_test.h"
#include "screens/songs/popup_stage.h"
#include "screens/songs/stage_ui.h"
#include "support/test_server.h"
#include "support/test_sounds.h"

namespace nutmeg::test {
namespace {

namespace fs = std::filesystem;
using data::DataManager;
using screens::PopupStage;

/// The player's own songs, from the file picker to the pitch.
class OwnSongs : public PlayTest {
 protected:
  /// A song of the game's own, under another file name in a folder of the player's.
  std::string MusicFile(const std::string& name, const std::string& track = "korobeiniki") const {
    const std::string path = music / name;
    // Throws if the target exists, so a test can use each file name just once.
    fs::copy_file(fs::path(Device::Paths().assets) / "tracks" / (track + ".mp3"), path);
    return path;
  }

  std::string FileOf(const std::string& name, const Bytes& content) const {
    const std::string path = music / name;
    Files::Write(path, content);
    return path;
  }

  /// Taps the empty slot, and answers the picker with that file.
  void Pick(const std::string& path) {
    // A list still moving could carry the slot away from under the tap.
    Settle();
    driver::ChooseSong(*game, "");
    // The app is covered while the picker is up, and the answer has to wait for that.
    Until([] { return App::Current().IsCovered(); }, "the file picker");
    game->Pick(path);
  }

  // A failed assertion here leaves this function and not the calling test, which goes on with the
  // failure recorded.
  void TapInRow(const std::string& id, const std::string& control) {
    Settle();
    driver::ScrollToSong(*game, id);
    const screens::StageUI* row = List().RowOf(id);
    ASSERT_NE(row, nullptr);
    // The control has to exist in the row, as the result of the search is dereferenced at once.
    // The point is empty when a press cannot reach it.
    const auto point = PointToPress(*row->node.Find(control));
    ASSERT_TRUE(point) << control << " of " << id << " cannot be reached";
    game->TapAt(*point);
  }

  static PopupStage& List() {
    PopupStage* list = PopupStage::instance;
    return *list;
  }

  // Looked up afresh at each call, so that a poll or a check after a new launch sees the present
  // catalogue. Null if there is no such song.
  static data::StagePtr Song(std::string_view id) { return DataManager::StageDatas()->Find(id); }
  static std::size_t SongCount() { return DataManager::StageDatas()->list.size(); }
  // The slot has an entry while it is still locked, so finding the entry is not enough.
  static bool HasOpenSlot() {
    const data::StagePtr slot = Song("");
    return slot && slot->isUnlocked;
  }

  /// Waits until the song of that id is made.
  void UntilAdded(const std::string& id) {
    // The entry must also have the type of a local song. The lookup is tested first, so a missing
    // song reads as not yet and is not dereferenced.
    Until([&] { return Song(id) && Song(id)->midiType == data::MidiType::Local; }, "the song " + id,
          60);
  }

  /// Pays for the next slot with a video, watched to its end.
  void OpenNextSlot() {
    Settle();
    driver::ScrollToSong(*game, "");
    UntilShown("Watch a video to add");
    TapInRow("", "Own song");
    // Both edges are awaited. Before the video starts the app is uncovered too, so waiting for
    // that alone would succeed at once.
    Until([] { return App::Current().IsCovered(); }, "the video");
    Until([] { return !App::Current().IsCovered(); }, "the end of the video");
    Until(HasOpenSlot, "the slot to open");
  }

  /// The files and folders under picked/ in the data folder.
  long PickedCopies() const {
    // Iterating over a folder that does not exist would throw. Folders count as entries, so one
    // file inside one subfolder gives 2.
    if (!fs::exists(PathOf("picked"))) return 0;
    return std::ranges::distance(fs::recursive_directory_iterator(PathOf("picked")),
                                 fs::recursive_directory_iterator());
  }

  // Apart from the data folder, so that originals can be deleted or kept without touching the
  // game's files.
  host::TemporaryFolder music;
};

TEST_F(OwnSongs, APickedSongPlaysAndStillPlaysWithItsOriginalDeleted) {
  LaunchToMenu();
  const std::string original = MusicFile("Trepak Band - Dance Night.mp3");
  Pick(original);
  // The blanks and the dash between them become single underscores in the id, while the dash
  // divides the file name into name and description.
  UntilAdded("Trepak_Band_Dance_Night");
  const data::StagePtr song = Song("Trepak_Band_Dance_Night");
  EXPECT_EQ(song->name, "Trepak Band");
  EXPECT_EQ(song->description, "Dance Night");
  EXPECT_EQ(song->unlockType, data::UnlockType::Local);
  EXPECT_TRUE(Song("")) << "A new empty slot follows";
  EXPECT_FALSE(Song("")->isUnlocked) << "The second slot costs a video";
  EXPECT_TRUE(List().RowOf("")) << "and has its row at once";

  // No tap is needed: the list goes to the new song by itself and loads it.
  Until(GameState::Ready, 30);
  EXPECT_EQ(Status().stage, "Trepak_Band_Dance_Night");
  CompleteRun();
  EXPECT_EQ(Status().stars, 3);

  // From here on the song can come only from what the game keeps in its data folder.
  fs::remove(original);
  Relaunch();
  ASSERT_TRUE(Song("Trepak_Band_Dance_Night"));
  EXPECT_EQ(Song("Trepak_Band_Dance_Night")->star, 3);
  driver::ChooseSong(*game, "Trepak_Band_Dance_Night");
  Until(GameState::Ready, 30);
  EXPECT_EQ(Status().stage, "Trepak_Band_Dance_Night");
}

TEST_F(OwnSongs, AStageListEntryOfTheSameIdLeavesTheSongItsRecordAndItsFiles) {
  LaunchToMenu();
  Pick(MusicFile("guest.mp3"));
  UntilAdded("guest");
  Until(GameState::Ready, 30);
  const std::vector<float> chart = music::TimesOf(music::MidiHelper::NoteDatas());
  // A copy, not the shared entry, so the values outlive the launch they came from.
  const data::StageData before = *Song("guest");
  const std::string noteFile = before.TrackDatas().at(0).urlMid;
  const std::optional<Bytes> notes = Files::Read(noteFile);

  TestServer server;
  const fs::path tracks = fs::path(Device::Paths().assets) / "tracks";
  // Differs from the player's song in name, description and recording, so that any part of it
  // taken over would show.
  const nlohmann::json entry = {
      {"index", 0},
      {"id", "guest"},
      {"name", "Someone Else"},
      {"description", "From the web"},
      {"unlockType", 3},
      {"unlockPrice", 0},
      {"midiType", -1},
      {"trackDatas",
       {{{"urlMp3", server.Serve("/guest.mp3", *Files::Read(tracks / "can_can.mp3"))},
         {"urlMid", server.Serve("/guest.mid", *Files::Read(tracks / "can_can.mid"))}}}}};
  // Built from the inside out, since each file holds the address of the one before: services.json
  // names the remote configuration, which names the list, which names the recordings.
  const std::string list = server.Serve(
      "/stages.json", nlohmann::json{{"time_created", "today"}, {"list", {entry}}}.dump());
  const std::string remote =
      server.Serve("/remote.json", nlohmann::json{{"gameStageUrl", list}}.dump());
  ArrangeFile("services.json", nlohmann::json{{"remoteConfigUrl", remote}}.dump());
  Relaunch();

  // Shows that the list did arrive. Without this the checks below would also pass if it had never
  // been fetched.
  EXPECT_EQ(server.RequestCount("/stages.json"), 1);
  EXPECT_EQ(Logged("skipped \"guest\": a song of the player's"), 1);
  const data::StagePtr song = Song("guest");
  ASSERT_TRUE(song);
  EXPECT_EQ(std::tie(song->name, song->description, song->unlockType, song->midiType),
            std::tie(before.name, before.description, before.unlockType, before.midiType));
  EXPECT_EQ(song->TrackDatas(), before.TrackDatas());
  EXPECT_EQ(Files::Read(noteFile), notes);
  driver::ChooseSong(*game, "guest");
  Until(GameState::Ready, 30);
  EXPECT_EQ(Status().stage, "guest");
  EXPECT_EQ(music::TimesOf(music::MidiHelper::NoteDatas()), chart);
  // Counted after the song has been loaded again, so neither the list nor the loading asked for
  // the entry's files.
  EXPECT_EQ(server.RequestCount("/guest.mp3") + server.RequestCount("/guest.mid"), 0);
}

TEST_F(OwnSongs, ADownloadLeftByASongOfTheSameIdIsNotTakenForThePlayersRecording) {
  LaunchToMenu();
  // What a stage of the list called "guest" left in the cache, once the list no longer has it.
  const fs::path tracks = fs::path(Device::Paths().assets) / "tracks";
  // Put there before the pick, under the very name that the new song's id gives.
  fs::copy_file(tracks / "can_can.mp3", PathOf("guest.mp3"));
  Pick(MusicFile("guest.mp3", "korobeiniki"));
  UntilAdded("guest");
  Until(GameState::Ready, 30);
  // The stale download is removed, not merely passed over.
  EXPECT_FALSE(fs::exists(PathOf("guest.mp3")));
  const AudioClipPtr played = music::MusicManager::AudioClip();
  ASSERT_TRUE(played);
  // The two recordings differ in length by far more than a frame of samples.
  const float korobeiniki = AudioClip::FromFile(tracks / "korobeiniki.mp3")->Length();
  EXPECT_NEAR(played->Length(), korobeiniki, 0.05f);
}

TEST_F(OwnSongs, ABadFileIsRefusedWithItsMessageAndChangesNothing) {
  // The save data stays as it is; the catalogue is changed instead, and saved when the arranging
  // launch quits.
  ArrangeSave([](data::GameData&) {
    auto taken = std::make_shared<data::StageData>();
    taken->id = taken->name = "Taken";
    taken->unlockType = data::UnlockType::Local;
    taken->isUnlocked = true;
    DataManager::StageDatas()->list.push_back(taken);
  });
  LaunchToMenu();
  // The note file cannot be written where a folder of its name stands.
  fs::create_directory(PathOf("Blocked.mid"));
  // Counted after the launch, so it includes the arranged song and the empty slot.
  const std::size_t songs = SongCount();
  struct Case {
    std::string file;
    std::string message;
  };
  // 44100 * 70 is 3,087,000 samples, or 70 s at 44,100 a second. That is longer than the 59 s of
  // the short file, so silence is the reason for the refusal.
  std::vector<float> silence(44100 * 70, 0.f);
  // The files are all written here, before the first pick. The two nameless ones have nothing but
  // blanks and a dash, or nothing at all, before the extension.
  const Case cases[] = {
      {MusicFile("Taken.mp3"), "Taken is exit! Please choose another song!"},
      {FileOf("Short One.mp3", Mp3Of(WavOf({.seconds = 59, .hertz = 330}))),
       "Something wrong... fail"},
      {FileOf("Quiet One.mp3", Mp3Of(WavOf(silence))), "Something wrong... try another song!"},
      // Plenty of notes, all before the road begins at 3 s.
      {FileOf("Early One.mp3", Mp3Of(PluckedWav(61, 13, 1.1f, 2.95f))),
       "Something wrong... try another song!"},
      {FileOf("Letter.mp3", Bytes{'D', 'e', 'a', 'r', ' ', 'a', 'l', 'l'}),
       "Something wrong... fail"},
      {MusicFile(".mp3"), "Something wrong... try another song!"},
      {MusicFile(" - .mp3"), "Something wrong... try another song!"},
      {MusicFile("Blocked.mp3"), "Something wrong... try another song!"},
  };
  // All cases share one launch and one slot, so anything a refusal left behind would also disturb
  // the next case.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.file);
    Pick(each.file);
    UntilShown(each.message, 60);
    EXPECT_EQ(SongCount(), songs);
    EXPECT_TRUE(HasOpenSlot());
    EXPECT_EQ(Song("")->name, "Play my favorite song");
    EXPECT_EQ(State(), GameState::Idle);
    EXPECT_EQ(PickedCopies(), 0) << "The copy of a refused file is not kept";
    EXPECT_TRUE(fs::exists(each.file)) << "The player's file stays";
    // This message comes in a box that waits for its button; the others leave by themselves.
    if (each.message.starts_with("Taken")) Tap("Ok");
    // Several cases share a message, and one still on screen would satisfy the next case's wait
    // before its file was examined.
    Until([&] { return !Shows(each.message); }, "the message to go");
  }
  EXPECT_EQ(Logged("Create file Blocked.mid success False"), 1) << "The blocked note file";
  // The note-file writer reports its failure to the log as an exception.
  expectedExceptions = 1;
}

TEST_F(OwnSongs, NamesWithBlanksDashesDotsAndOtherLettersMakeSongs) {
  struct Case {
    std::string file, id, name, description;
  };
  // The first dot ends the name. Dashes divide it: the first piece with text is the name, and the
  // last, if there is another, the description. "DJ-Mix - Part-2" gives "DJ" and "2", and the
  // pieces between appear only in the id. A leading dash leaves its underscore in the id.
  const Case cases[] = {
      {"my song.mp3", "my_song", "my song", ""},
      {"Песня - Группа.mp3", "Песня_Группа", "Песня", "Группа"},
      {"夜に駆ける.remix.mp3", "夜に駆ける", "夜に駆ける", ""},
      {"DJ-Mix - Part-2.mp3", "DJ_Mix_Part_2", "DJ", "2"},
      {"-dash first.mp3", "_dash_first", "dash first", ""},
  };
  LaunchToMenu();
  bool first = true;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.file);
    // True in the first round only: the first slot is free, and each later one has to be opened.
    if (!std::exchange(first, false)) OpenNextSlot();
    Pick(MusicFile(each.file));
    UntilAdded(each.id);
    EXPECT_EQ(Song(each.id)->name, each.name);
    EXPECT_EQ(Song(each.id)->description, each.description);
    // The song was saved as it was made.
    game.reset();
    // The game was dropped without quitting, so a save made on closing cannot be what brings the
    // song back.
    LaunchToMenu();
    ASSERT_TRUE(Song(each.id));
  }
  driver::ChooseSong(*game, "夜に駆ける");
  Until(GameState::Ready, 30);
}

TEST_F(OwnSongs, ASecondPickIsIgnoredAndTheSongGoesToItsSlotWhereverTheListIs) {
  LaunchToMenu();
  // Long, so that its analysis takes a while: three songs one after the other.
  Bytes joined;
  for (const char* track : {"william_tell", "can_can", "radetzky_march"}) {
    const Bytes part =
        *Files::Read(fs::path(Device::Paths().assets) / "tracks" / (std::string(track) + ".mp3"));
    // An MP3 file is a run of frames, so files joined end to end play as one recording.
    joined.insert(joined.end(), part.begin(), part.end());
  }
  Pick(FileOf("First Song.mp3", joined));
  ASSERT_FALSE(Song("First_Song")) << "The song is made over several frames";
  // Once the answer is in, a second tap on the slot opens no picker.
  UntilShown("Creating data... please wait!");
  const Node& slotName = List().RowOf("")->nameInfo->node;
  // Tapped directly, without first waiting for the panels to rest, so that the tap falls while the
  // song is being made.
  game->TapAt(slotName.GetInParents<Canvas>()->WorldToScreen(slotName.Position()));
  EXPECT_FALSE(App::Current().IsCovered());
  // The player scrolls to another song, which becomes the current one, until the new song is made
  // and the list takes the player to it.
  const Vec2 middle(game->host.screenSize / 2);
  game->Down(middle);
  // Moved in steps between press and release, so that the list takes it for a drag and not a tap.
  game->MoveOver(middle - Vec2(0, 300), 12);
  game->Up();

  UntilAdded("First_Song");
  EXPECT_EQ(Song("First_Song")->name, "First Song");
  // The song must not have been written over one of the game's own, whichever was current when it
  // was ready.
  EXPECT_EQ(Song("ode_to_joy")->name, "Ode to Joy");
  EXPECT_EQ(Song("ode_to_joy")->midiType, data::MidiType::Default);
  EXPECT_EQ(std::ranges::count_if(DataManager::StageDatas()->list,
                                  [](const data::StagePtr& song) { return song->id.empty(); }),
            1);
  Until(GameState::Ready, 30);
  EXPECT_EQ(Status().stage, "First_Song");
}

TEST_F(OwnSongs, DeletingASongTakesItsRowAndLeavesItsFiles) {
  LaunchToMenu();
  Pick(MusicFile("Keep Me.mp3"));
  UntilAdded("Keep_Me");
  // A copy, because its paths are needed after the song has left the catalogue.
  const data::TrackData track = Song("Keep_Me")->TrackDatas().front();
  game.reset();
  LaunchToMenu();

  TapInRow("Keep_Me", "Delete");
  UntilShown("Are you sure to delete Keep Me?");
  // The first Delete, in the row, only asks; this one is the button of the box.
  Tap("Delete");
  Until([] { return !Song("Keep_Me"); }, "the song to go");
  EXPECT_FALSE(List().RowOf("Keep_Me"));
  EXPECT_EQ(std::ranges::count_if(DataManager::StageDatas()->list,
                                  [](const data::StagePtr& song) { return song->id.empty(); }),
            1)
      << "No second empty slot";
  const auto& songs = DataManager::StageDatas()->list;
  // Each index equals the position in the list, so removing the song at 3 has to turn the old 4
  // into 3.
  for (std::size_t i = 0; i < songs.size(); ++i) EXPECT_EQ(songs[i]->index, i) << "Renumbered";
  EXPECT_TRUE(Files::Exists(track.urlMid));
  // The recording is kept as a file URL, whose first 7 characters are cut to get a path. The note
  // file is a plain path already.
  EXPECT_TRUE(Files::Exists(track.urlMp3.substr(std::string("file://").size())));

  // Quits properly this time, and the deletion has to survive the save.
  Relaunch();
  EXPECT_FALSE(Song("Keep_Me"));
}

}  // namespace
}  // namespace nutmeg::test
