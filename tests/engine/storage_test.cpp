/*
 * Checks that stored data outlives a quit, a kill, damage and an unfinished write, and that
 * removals, scratch files and resource names stay within their folders. The tests work in the data
 * folder of their fixture and, where survival matters, relaunch the engine on that same folder.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "host/common/temporary_folder.h"
#include "support/engine_test.h"

namespace nutmeg {
namespace {

using StorageTest = test::EngineTest;

TEST_F(StorageTest, PreferencesSurviveAQuitAndOnlySavedOnesAKill) {
  Preferences::SetInt("level", 3);
  Preferences::SetFloat("latency", 1);
  Preferences::SetString("language", "ja-JP");
  Relaunch();
  // Only a quit saves here, so the kill loses this 4 and the 3 of the first launch comes back.
  Preferences::SetInt("level", 4);
  KillAndRelaunch();
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  EXPECT_EQ(Preferences::GetFloat("latency"), 1);
  EXPECT_EQ(Preferences::GetString("language"), "ja-JP");
  // A stored text read as a number gives the default.
  EXPECT_EQ(Preferences::GetInt("language", -1), -1);
  Preferences::DeleteAll();
  Relaunch();
  EXPECT_FALSE(Preferences::Has("level"));
}

TEST_F(StorageTest, DamagedPreferencesGiveTheDefaultsAndOneLine) {
  for (const char* text : {"", "{\"level\": 3", "[1]", "{\"level\": 99999999999}"}) {
    Files::Write(Files::InDataFolder(Preferences::fileName), text);
    // A kill, since a quit would save and could replace the damaged text before it is read.
    KillAndRelaunch();
    host.ClearLog();
    // Both defaults of 1 must come back, and the second read must add no log line.
    EXPECT_EQ(Preferences::GetInt("level", 1) + Preferences::GetInt("other", 1), 2) << text;
    EXPECT_EQ(host.LogLines().size(), 1u) << text;
  }
}

TEST_F(StorageTest, AnUnfinishedWriteLeavesTheOldFileWhole) {
  const std::string path = dataFolder / "save";
  Files::Write(path, "old");
  {
    PendingFile unfinished(path);
    unfinished.Append(Bytes(100, 'x'));
    EXPECT_EQ(Files::ReadText(path), "old");
    Files::Write(path, "new");
    // Still goes to a temporary file of its own, which vanishes with the scope; "save" alone is
    // left.
    unfinished.Append(Bytes(100, 'x'));
  }
  EXPECT_EQ(Files::ReadText(path), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}), 1);
  EXPECT_THROW(Files::Write(path + "/below", "x"), std::system_error);
}

TEST_F(StorageTest, ARemovalInTheDataFolderReachesNothingOutsideIt) {
  namespace fs = std::filesystem;
  host::TemporaryFolder elsewhere;
  const std::string outside = elsewhere / "song.mp3";
  Files::Write(outside, "mine");
  fs::create_symlink(outside, dataFolder / "link.mp3");
  for (const std::string& path :
       {outside, dataFolder / "link.mp3", dataFolder / "../song.mp3",
        dataFolder / "picked/1/../../" + fs::path(elsewhere.Path()).filename().string() +
            "/song.mp3"}) {
    Files::RemoveInDataFolder(path);
    EXPECT_EQ(Files::ReadText(outside), "mine") << path;
  }
  Files::Write(dataFolder / "picked/1/copy.mp3", "copy");
  Files::Write(dataFolder / "picked/2/copy.mp3", "copy");
  Files::Write(dataFolder / "picked/2/other.mp3", "other");
  Files::Write(dataFolder / "top.mp3", "top");
  // picked/1 loses its last file and goes, while other.mp3 keeps picked/2 alive.
  for (const char* name : {"picked/1/copy.mp3", "picked/2/copy.mp3", "top.mp3"}) {
    Files::RemoveInDataFolder(dataFolder / name);
    EXPECT_FALSE(fs::exists(dataFolder / name)) << name;
  }
  EXPECT_FALSE(fs::exists(dataFolder / "picked/1")) << "An emptied folder goes";
  EXPECT_TRUE(Files::Exists(dataFolder / "picked/2/other.mp3"));
  EXPECT_TRUE(fs::exists(dataFolder.Path())) << "The data folder stays, empty or not";
}

TEST_F(StorageTest, AScratchFileReadsBackWhatWasWrittenAndLeavesNoNameBehind) {
  const char* given = std::getenv("TMPDIR");
  // Copied, because setenv may invalidate the pointer that getenv gave.
  const std::string before = given ? given : "";
  // A name left by the scratch file would then be counted in the data folder below.
  setenv("TMPDIR", dataFolder.Path().c_str(), 1);
  const auto file = ScratchFile::Open(1000);
  const auto tooLarge = ScratchFile::Open(std::int64_t{1} << 60);
  setenv("TMPDIR", "/no/such/folder", 1);
  const auto nowhere = ScratchFile::Open(10);
  // Restored before the first check, as a failed ASSERT leaves the test at once.
  if (given) {
    setenv("TMPDIR", before.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  EXPECT_FALSE(tooLarge);
  EXPECT_FALSE(nowhere);
  ASSERT_TRUE(file);
  file->Write(10, Bytes{1, 2, 3});
  Bytes read(6, 9);
  file->Read(8, read);
  // Bytes 8 to 13: the three written at 10 with unwritten zeros around them. The buffer held
  // nines, so the zeros come from the file.
  EXPECT_EQ(read, (Bytes{0, 0, 1, 2, 3, 0}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}), 0);
}

TEST_F(StorageTest, ResourceNamesStayInsideTheAssets) {
  EXPECT_TRUE(Resources::ReadText("languages/en-UK"));
  for (const char* name : {"../README.md", "/etc/passwd", "languages", ""}) {
    EXPECT_FALSE(Resources::Read(name)) << name;
  }
}

}  // namespace
}  // namespace nutmeg
