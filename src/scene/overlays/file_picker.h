#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"

namespace nutmeg::scene {

/// One line of a folder, as the device lists it.
struct FileEntry {
  std::string name;
  std::string path;
  bool isFolder = false;
  std::uint64_t bytes = 0;
};

/// A folder's folders, then the files that the picker offers, each sorted by name.
struct FolderListing {
  std::string folder;
  /// Nothing at the top.
  std::optional<std::string> parent;
  std::vector<FileEntry> entries;
};

/// A folder browser inside the window, shown as another activity over the game.
struct FilePickerRequest {
  std::string title;
  std::string startFolder;
  std::function<FolderListing(const std::string& folder)> list;
  /// Called after the game is uncovered; exactly one of the two is.
  std::function<void(const std::string& path)> onPicked;
  std::function<void()> onCancelled;
};

/// The browser. Tapping a folder opens it, tapping a file picks it; "Back" goes up, and "Cancel"
/// gives up.
class FilePickerBrowser final : public Component {
 public:
  static constexpr std::size_t mostEntries = 300;

  static inline ClassWide<Ref<FilePickerBrowser>> current;

  FilePickerRequest request;
  Ref<Text> folderLabel;
  Ref<Node> content;
  Ref<Text> emptyNote;

  void Open(const std::string& folder);
  void Up();
  /// Picks this file; as tapping it does.
  void Choose(const std::string& path);
  void Cancel();

 protected:
  void OnCreate() override { current = this; }
  void OnFirstFrame() override { Open(request.startFolder); }
  void OnUpdate() override;

 private:
  void AddEntry(const FileEntry& entry);
  void End(std::optional<std::string> picked);

  std::optional<std::string> parent;
  bool ended = false;
};

Template FilePicker(FilePickerRequest request);

}  // namespace nutmeg::scene
