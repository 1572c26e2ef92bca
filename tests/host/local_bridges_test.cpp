/*
 * Exercises the file picker, the referrer and sharing through a launched scene whose Android
 * provider is a local library working on ordinary folders. Each test starts from the same small
 * music tree on disk. The picker tests tap nodes by name on the scene's cover and read the answers
 * that reach a listener component, while the others call the helpers directly and check the values
 * or files that result.
 */
#include <filesystem>

#include "engine/app/input.h"
#include "host/local/local_android.h"
#include "host/local_test.h"
#include "services/bridges/picker_helper.h"
#include "services/bridges/plugin_helper.h"
#include "services/bridges/referrer_helper.h"

namespace nutmeg::test {
namespace {

namespace fs = std::filesystem;
using services::PickerHelper;
using testing::ElementsAre;
using testing::IsEmpty;

/// Hears the picker's answers.
struct Listener : Component {
  std::vector<std::string> picked, failed;
  void OnCreate() override {
    PickerHelper::OnPickCompleted.Add(*this,
                                      [this](const std::string& path) { picked.push_back(path); });
    PickerHelper::OnPickFailed.Add(*this,
                                   [this](const std::string& why) { failed.push_back(why); });
  }
};

class LocalBridgesTest : public LocalTest {
 protected:
  LocalBridgesTest() {
    Files::Write(music + "/Road trip/Anthem.mp3", "ID3 anthem");
    Files::Write(music + "/Road trip/notes.txt", "not music");
    Files::Write(music + "/Goal - The Band.mp3", "ID3 goal");
    // The provider is swapped in this callback because Launch builds the scene from the adjusted
    // options right after it returns.
    Launch({}, [this](services::ServiceProviders& providers) {
      providers.android = std::make_shared<host::LocalAndroidLibrary>(dataFolder.Path(), music);
    });
    listener = &Make<Listener>();
  }

  void OpenPicker() {
    PickerHelper::PickFile("Select your music file (MP3)", "audio/*", true, "");
    Step(2);
    // A failed ASSERT returns from this function only, so the calling test would still go on to
    // its taps.
    ASSERT_TRUE(app->IsCovered());
  }

  // Initialised before the constructor's body runs, which already writes files below it.
  std::string music = dataFolder.Path() + "/Music";
  Listener* listener = nullptr;
};

TEST_F(LocalBridgesTest, APickedSongIsCopiedIntoAFolderOfItsOwnEachTime) {
  OpenPicker();
  Shot("picker");
  Tap("Folder");
  Step(2);
  Shot("picker_folder");
  Tap("File");
  EXPECT_FALSE(app->IsCovered());
  // The cover may be gone before the path arrives, so the answer is waited for rather than read at
  // once.
  ASSERT_TRUE(RunUntil([&] { return !listener->picked.empty(); }, 1));
  const std::string first = dataFolder.Path() + "/picked/1/Anthem.mp3";
  EXPECT_THAT(listener->picked, ElementsAre(first));

  OpenPicker();
  Tap("Folder");
  Step(2);
  Tap("File");
  ASSERT_TRUE(RunUntil([&] { return listener->picked.size() == 2; }, 1));
  // The same song picked again goes to folder 2 under its own name, so the copy in folder 1 keeps
  // its path and its content.
  EXPECT_EQ(listener->picked[1], dataFolder.Path() + "/picked/2/Anthem.mp3");
  EXPECT_EQ(Files::ReadText(first), "ID3 anthem");
  EXPECT_THAT(listener->failed, IsEmpty());
}

TEST_F(LocalBridgesTest, TheFolderOffersOnlyFoldersAndAudio) {
  const scene::FolderListing listing = host::LocalAndroidLibrary::ListFolder(music, "audio/*");
  std::vector<std::string> names;
  for (const auto& entry : listing.entries) names.push_back(entry.name);
  // Folders come before files, as "Road trip" would otherwise sort after "Goal"; the text file
  // inside it is left out of the next listing too.
  EXPECT_THAT(names, ElementsAre("Road trip", "Goal - The Band.mp3"));
  const auto inside = host::LocalAndroidLibrary::ListFolder(music + "/Road trip", "audio/*");
  EXPECT_EQ(inside.entries.size(), 1u);
  // Compared in resolved form, since the path of the data folder may lead through a symbolic link.
  EXPECT_EQ(inside.parent, fs::weakly_canonical(music).string());
}

TEST_F(LocalBridgesTest, BackGoesUpAndCancellingAnswersAFailure) {
  OpenPicker();
  Tap("Folder");
  Step(2);
  EXPECT_THAT(Find("Path")->Get<Text>()->text, testing::EndsWith("Road trip"));
  // One level down, Back only leaves the folder, and the picker stays open.
  Input::Post(Key::Back);
  Step(2);
  EXPECT_TRUE(app->IsCovered());
  EXPECT_THAT(Find("Path")->Get<Text>()->text, testing::EndsWith("Music"));
  Tap("Cancel");
  EXPECT_FALSE(app->IsCovered());
  Step();
  EXPECT_THAT(listener->failed, ElementsAre(host::LocalAndroidLibrary::cancelled));
  EXPECT_THAT(listener->picked, IsEmpty());
}

TEST_F(LocalBridgesTest, TheTestReferrerIsReadBack) {
  EXPECT_EQ(services::ReferrerHelper::GetJson(), std::nullopt);
  services::ReferrerHelper::instance->Test();
  const auto info = services::ReferrerHelper::utmInfo.value();
  EXPECT_EQ(info.utmSource, "store");
  EXPECT_EQ(info.utmCampaign, "spring_match");
}

TEST_F(LocalBridgesTest, SharingPutsTheTextAndTheFileInTheOutbox) {
  services::AndroidPluginUtils::Share("Nutmeg", "My score", "I scored 1200", "", "image/png");
  const std::string picture = dataFolder.Path() + "/shot.png";
  Files::Write(picture, "PNG");
  services::AndroidPluginUtils::Share("Nutmeg", "Look", "At this", picture, "image/png");
  std::vector<std::string> texts, files;
  // Directory order is unspecified, so entries are split by extension and the score is looked for
  // in both texts.
  for (const auto& entry : fs::directory_iterator(dataFolder.Path() + "/outbox")) {
    const std::string name = entry.path().filename().string();
    (entry.path().extension() == ".txt" ? texts : files).push_back(name);
  }
  EXPECT_EQ(texts.size(), 2u);
  EXPECT_THAT(files, ElementsAre("shot.png"));
  bool found = false;
  for (const std::string& name : texts) {
    found |= Files::ReadText(dataFolder.Path() + "/outbox/" + name)->find("I scored 1200") !=
             std::string::npos;
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace nutmeg::test
