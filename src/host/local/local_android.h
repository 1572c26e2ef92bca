#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/dispatcher.h"
#include "engine/app/job.h"
#include "scene/overlays/file_picker.h"
#include "services/bridges/android_library.h"

namespace nutmeg::host {

/// The studio's Android library on the machine. Sharing puts the file or the text into `outbox/`
/// in the data folder; the picker is a folder browser inside the window, and its copy keeps the
/// file's name in a folder of its own under `picked/`, so no earlier copy is ever overwritten.
class LocalAndroidLibrary final : public services::AndroidLibrary,
                                  public std::enable_shared_from_this<LocalAndroidLibrary> {
 public:
  static constexpr const char* outboxName = "outbox";
  static constexpr const char* pickedName = "picked";
  static constexpr const char* cancelled = "No file was picked";

  /// Main thread, while an `App` runs. The picker opens at `startFolder`.
  LocalAndroidLibrary(std::string dataFolder, std::string startFolder);
  ~LocalAndroidLibrary() override;

  std::optional<std::string> Validate(const std::string& className) override;
  void ShareText(const std::string& title, const std::string& subject,
                 const std::string& message) override;
  void ShareFile(const std::string& title, const std::string& subject, const std::string& message,
                 const std::string& filePath, const std::string& fileType) override;
  void ShowPicker(const std::string& title, const std::string& fileType, bool copyToLocal,
                  const std::string& localFileName, const std::string& receiver) override;
  std::string ReferrerJson() override;
  void ReferrerTest(const std::string& referrer) override;
  std::string PackageName() override;
  bool HasSystemFeature(const std::string& /*feature*/) override { return false; }

  /// The folders and the files of `fileType` ("audio/*", "audio/mpeg", "*/*") in `folder`.
  static scene::FolderListing ListFolder(const std::string& folder, const std::string& fileType);

 private:
  void Picked(const std::string& path, bool copyToLocal, const std::string& localFileName,
              const std::string& receiver);
  void AwaitCopy(std::shared_ptr<std::string> copy, std::string receiver);
  std::string NewOutboxPath(const std::string& name) const;

  std::string dataFolder;
  std::string startFolder;
  std::string referrer;
  Dispatcher::Inbox inbox;
  std::vector<std::unique_ptr<Job>> copies;
};

}  // namespace nutmeg::host
