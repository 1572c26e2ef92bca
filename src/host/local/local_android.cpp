/*
 * Shares by writing files and text to disk, and picks files through an overlay in the app's
 * window. ShowPicker hands the chosen path to Picked, which either reports it at once or starts a
 * Job that copies it; AwaitCopy then posts itself again through the inbox until the copying is
 * done and sends the outcome to the receiver by name. The two share calls catch exceptions and log
 * them, while Validate lets its own reach the caller.
 */
#include "host/local/local_android.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/app/app.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "engine/scene/scene.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::host {
namespace fs = std::filesystem;
namespace {

const std::vector<std::string> audioExtensions{".mp3", ".wav", ".ogg", ".m4a", ".flac", ".aac"};

// Takes each letter as unsigned char, since std::tolower is undefined for the negative values that
// bytes of a UTF-8 name can have as plain char.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) {
    return static_cast<char>(std::tolower(letter));
  });
  return text;
}

// Goes by the extension alone, in upper or lower case: for "audio/midi", "Tune.MID" passes. An
// empty type lets every file through, an unknown one none.
bool Offers(const fs::path& file, const std::string& fileType) {
  const std::string extension = Lower(file.extension().string());
  if (fileType.empty() || fileType == "*/*") return true;
  if (fileType == "audio/*")
    return std::ranges::find(audioExtensions, extension) != audioExtensions.end();
  if (fileType == "audio/mpeg") return extension == ".mp3";
  if (fileType == "audio/midi") return extension == ".mid" || extension == ".midi";
  return false;
}

/// The first "name", "name (2)", "name (3)"... that is free in `folder`.
fs::path FreeName(const fs::path& folder, const std::string& name) {
  const fs::path plain(name);
  fs::path candidate = folder / plain;
  // The number goes between stem and extension: with "song.mp3" and "song (2).mp3" taken, the
  // result is "song (3).mp3".
  for (int number = 2; fs::exists(candidate); ++number) {
    candidate = folder / (plain.stem().string() + " (" + std::to_string(number) + ")" +
                          plain.extension().string());
  }
  return candidate;
}

/// A new folder of its own under `parent`: 1, 2, 3...
fs::path NewFolder(const fs::path& parent) {
  for (int number = 1;; ++number) {
    const fs::path folder = parent / std::to_string(number);
    // create_directories returns true only when it made the folder, so making it also claims it:
    // two copy jobs running at once cannot end up with the same number.
    if (fs::create_directories(folder)) return folder;
  }
}

/// "utm_source=a&utm_medium=b" as the library gives it back: URL-escaped JSON.
std::string ReferrerAsJson(const std::string& query) {
  nlohmann::json fields = nlohmann::json::object();
  const std::vector<std::pair<std::string, std::string>> names{{"utm_source", "utmSource"},
                                                               {"utm_medium", "utmMedium"},
                                                               {"utm_term", "utmTerm"},
                                                               {"utm_content", "utmContent"},
                                                               {"utm_campaign", "utmCampaign"}};
  for (const std::string& pair : Split(UnescapeUrl(query), '&')) {
    // Splits at the first "=" only, so "utm_term=a=b" keeps the value "a=b". A pair without "=" or
    // with a key outside the table is dropped, and of two equal keys the later one wins.
    const auto equals = pair.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = pair.substr(0, equals);
    for (const auto& [from, to] : names) {
      if (key == from) fields[to] = pair.substr(equals + 1);
    }
  }
  return EscapeUrl(fields.dump());
}

}  // namespace

LocalAndroidLibrary::LocalAndroidLibrary(std::string dataFolder, std::string startFolder)
    : dataFolder(std::move(dataFolder)),
      startFolder(std::move(startFolder)),
      inbox(Dispatcher::Open()) {}

LocalAndroidLibrary::~LocalAndroidLibrary() = default;

// Throws std::invalid_argument for a class name other than the three known ones, rather than
// returning an empty optional.
std::optional<std::string> LocalAndroidLibrary::Validate(const std::string& className) {
  const bool known =
      className == utilsClass || className == pickerClass || className == referrerClass;
  if (!known) throw std::invalid_argument("Class not found: " + className);
  return "local";
}

std::string LocalAndroidLibrary::NewOutboxPath(const std::string& name) const {
  const fs::path outbox = fs::path(dataFolder) / outboxName;
  fs::create_directories(outbox);
  return FreeName(outbox, name).string();
}

void LocalAndroidLibrary::ShareText(const std::string& title, const std::string& subject,
                                    const std::string& message) {
  try {
    // Hyphens stand in the time because Windows allows no colon in a file name. Two shares within
    // one second still get separate files, through FreeName.
    const std::string stamp = Time::UtcNow().Format("yyyy-MM-dd HH-mm-ss");
    Files::Write(NewOutboxPath("share " + stamp + ".txt"),
                 title + "\n" + subject + "\n\n" + message + "\n");
  } catch (const std::exception& error) {
    Log::Error(std::string("Share: ") + error.what());
  }
}

void LocalAndroidLibrary::ShareFile(const std::string& title, const std::string& subject,
                                    const std::string& message, const std::string& filePath,
                                    const std::string& /*fileType*/) {
  try {
    const fs::path file(filePath);
    if (!fs::is_regular_file(file)) throw std::invalid_argument("there is no file " + filePath);
    // The copy comes before the text, so a failed copy leaves no note in the outbox about a file
    // that is not there.
    fs::copy_file(file, NewOutboxPath(file.filename().string()));
    ShareText(title, subject, message);
  } catch (const std::exception& error) {
    Log::Error(std::string("Share: ") + error.what());
  }
}

scene::FolderListing LocalAndroidLibrary::ListFolder(const std::string& folder,
                                                     const std::string& fileType) {
  scene::FolderListing listing;
  std::error_code error;
  fs::path where = fs::weakly_canonical(fs::path(folder), error);
  // A path that cannot be resolved or is no folder falls back to the working directory, so the
  // picker still has something to show.
  if (error || !fs::is_directory(where, error)) where = fs::current_path(error);
  listing.folder = where.string();
  // A root is its own parent; `parent` then stays empty.
  if (where.has_parent_path() && where.parent_path() != where) {
    listing.parent = where.parent_path().string();
  }
  std::vector<scene::FileEntry> folders, files;
  // With an error code instead of exceptions, a folder that fails midway still yields the entries
  // read so far.
  for (fs::directory_iterator entry(where, fs::directory_options::skip_permission_denied, error),
       end;
       !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    // Kept apart from `error`, which ends the loop: an entry whose kind cannot be read is left out
    // and the listing goes on.
    std::error_code kind;
    if (entry->is_directory(kind)) {
      folders.push_back({.name = name, .path = entry->path().string(), .isFolder = true});
    } else if (entry->is_regular_file(kind) && Offers(entry->path(), fileType)) {
      files.push_back(
          {.name = name, .path = entry->path().string(), .bytes = entry->file_size(kind)});
    }
  }
  const auto byName = [](const scene::FileEntry& a, const scene::FileEntry& b) {
    return Lower(a.name) < Lower(b.name);
  };
  std::ranges::sort(folders, byName);
  std::ranges::sort(files, byName);
  // Folders come first, then files, each group sorted without regard to the case of ASCII letters.
  listing.entries = std::move(folders);
  listing.entries.insert(listing.entries.end(), files.begin(), files.end());
  return listing;
}

void LocalAndroidLibrary::ShowPicker(const std::string& title, const std::string& fileType,
                                     bool copyToLocal, const std::string& localFileName,
                                     const std::string& receiver) {
  // The overlay's callbacks hold the library weakly, so an open picker does not keep it alive; a
  // pick made after it is gone does nothing. Listing and cancelling need no instance. The object
  // must be owned by a shared_ptr, or the weak pointer is empty from the start.
  const std::weak_ptr<LocalAndroidLibrary> weak = weak_from_this();
  App::Current().Cover(scene::FilePicker({
      .title = title,
      .startFolder = startFolder,
      .list = [fileType](const std::string& folder) { return ListFolder(folder, fileType); },
      .onPicked =
          [weak, copyToLocal, localFileName, receiver](const std::string& path) {
            if (const auto self = weak.lock())
              self->Picked(path, copyToLocal, localFileName, receiver);
          },
      .onCancelled = [receiver] { Scene::Send(receiver, "OnPickerFailure", cancelled); },
  }));
}

void LocalAndroidLibrary::Picked(const std::string& path, bool copyToLocal,
                                 const std::string& localFileName, const std::string& receiver) {
  if (!copyToLocal) {
    Scene::Send(receiver, "OnPickerComplete", path);
    return;
  }
  const std::string name =
      Files::IsPlainName(localFileName) ? localFileName : fs::path(path).filename().string();
  const fs::path picked = fs::path(dataFolder) / pickedName;
  // Empty until the copy has ended well; read only once the job is done.
  auto copy = std::make_shared<std::string>();
  // Drops finished jobs so that the list does not grow with each pick. AwaitCopy does not miss
  // them, since it only looks for jobs that are still running.
  std::erase_if(copies, [](const auto& job) { return job->IsDone(); });
  // Captures copies of the strings and no `this`, as it runs off the main thread and must not
  // touch the library's members.
  const auto work = [copy, path, name, picked](const std::atomic<bool>&) {
    try {
      fs::create_directories(picked);
      const fs::path target = NewFolder(picked) / name;
      fs::copy_file(path, target);
      *copy = target.string();
    } catch (const std::exception& error) {
      Log::Error(std::string("The picked file cannot be copied: ") + error.what());
    }
  };
  copies.push_back(std::make_unique<Job>(RealWork::Kind::Awaited, work));
  AwaitCopy(copy, receiver);
}

void LocalAndroidLibrary::AwaitCopy(std::shared_ptr<std::string> copy, std::string receiver) {
  inbox.Post([weak = weak_from_this(), copy, receiver] {
    const auto self = weak.lock();
    if (!self) return;
    // Waits for every job in the list, not just the one that fills `copy`; with several picks
    // under way, results are sent once all have ended. Reading `*copy` earlier would race with the
    // worker that writes it.
    const bool done =
        std::ranges::all_of(self->copies, [](const auto& job) { return job->IsDone(); });
    if (!done) return self->AwaitCopy(copy, receiver);
    if (copy->empty()) {
      Scene::Send(receiver, "OnPickerFailure", "The file could not be copied");
    } else {
      Scene::Send(receiver, "OnPickerComplete", *copy);
    }
  });
}

std::string LocalAndroidLibrary::ReferrerJson() {
  return referrer.empty() ? std::string() : ReferrerAsJson(referrer);
}

void LocalAndroidLibrary::ReferrerTest(const std::string& query) { referrer = query; }

// Empty as long as there is no UIManager to ask.
std::string LocalAndroidLibrary::PackageName() {
  return ui::UIManager::instance ? ui::UIManager::AppId() : std::string();
}

}  // namespace nutmeg::host
