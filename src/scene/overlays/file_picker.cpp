/*
 * Lets the user walk through folders and pick one file. The contents come from the request's list
 * function: opening a folder calls it again, rebuilds the rows and remembers the parent for going
 * up. Choosing or cancelling ends the browser once, uncovering the app before the matching
 * callback runs. The builder fills in the request, the labels and the content node first, because
 * the first frame opens the start folder.
 */
#include "scene/overlays/file_picker.h"

#include <cmath>

#include "engine/app/app.h"
#include "engine/app/input.h"
#include "engine/ui/canvas.h"
#include "scene/kit/kit.h"

namespace nutmeg::scene {
namespace {

constexpr float listTop = 160;
constexpr float listBottom = 104;
constexpr Vec2 entrySize{440, 64};

std::string SizeText(std::uint64_t bytes) {
  // From 1 MB up the size goes to the nearest whole: 1572864 bytes are 1.5 and read "2 MB". Below
  // that it is rounded up, so a file of one byte reads "1 KB" and only an empty one "0 KB".
  if (bytes >= 1024 * 1024) {
    return std::to_string(static_cast<int>(std::round(bytes / (1024.0 * 1024.0)))) + " MB";
  }
  return std::to_string(static_cast<int>(std::ceil(bytes / 1024.0))) + " KB";
}

}  // namespace

void FilePickerBrowser::Open(const std::string& folder) {
  if (ended || !request.list) return;
  const FolderListing listing = request.list(folder);
  // Up passes a reference to this very parent as the folder, so the folder must not be read once
  // this line has replaced it.
  parent = listing.parent;
  folderLabel->text = listing.folder;
  for (const auto& child : content->Children()) child->Destroy();
  std::size_t shown = 0;
  for (const FileEntry& entry : listing.entries) {
    // Counted before the test, so a folder of 1000 entries gets rows for its first 300.
    if (++shown > mostEntries) break;
    AddEntry(entry);
  }
  // Goes by the whole listing, folders included: a folder that holds just subfolders does not show
  // the note.
  emptyNote->node.SetActive(listing.entries.empty());
}

void FilePickerBrowser::AddEntry(const FileEntry& entry) {
  Button& row = BareButton(*content, entry.isFolder ? "Folder" : "File").Sized(entrySize);
  Surface(row, theme.looks.card, 16);
  Icon(row, "Icon", entry.isFolder ? SpritePtr(icons.folder) : SpritePtr(icons.music), 30)
      .Tinted(entry.isFolder ? theme.gold : theme.accent)
      .At(Anchor::Left, Vec2(18, theme.lip / 2));
  // The name starts at 62 in a row 440 wide. A file's 280 ends at 342, right where its size label
  // begins (440 - 18 - 80); a folder's 330 ends at 392, short of the arrow at 400.
  const float nameWidth = entry.isFolder ? 330 : 280;
  Label(row, "Label", entry.name, theme.type.body)
      .Sized(nameWidth, 30)
      .Aligned(HorizontalAlign::Left)
      .At(Anchor::Left, Vec2(62, theme.lip / 2));
  if (entry.isFolder) {
    Icon(row, "Open", icons.next, 22)
        .Tinted(theme.muted)
        .At(Anchor::Right, Vec2(18, theme.lip / 2));
  } else {
    Label(row, "Size", SizeText(entry.bytes), theme.type.caption)
        .Sized(80, 24)
        .Aligned(HorizontalAlign::Right)
        .At(Anchor::Right, Vec2(18, theme.lip / 2));
  }
  // Copied for the click handler, because the entry belongs to a listing that is gone when Open
  // returns.
  const std::string path = entry.path;
  const bool isFolder = entry.isFolder;
  row.onClick.Add(*this, [this, path, isFolder] { isFolder ? Open(path) : Choose(path); });
}

void FilePickerBrowser::OnUpdate() {
  if (Input::KeyDown(Key::Back)) Up();
}

void FilePickerBrowser::Up() {
  // Without a parent, at the top folder or before the first listing, going up leaves the picker as
  // a cancel.
  if (parent) {
    Open(*parent);
  } else {
    Cancel();
  }
}

void FilePickerBrowser::Choose(const std::string& path) { End(path); }

void FilePickerBrowser::Cancel() { End(std::nullopt); }

void FilePickerBrowser::End(std::optional<std::string> picked) {
  // Whichever of choosing and cancelling comes first decides; a later call changes nothing and
  // calls nobody.
  if (ended) return;
  ended = true;
  App::Current().Uncover();
  if (picked) {
    if (request.onPicked) request.onPicked(*picked);
  } else if (request.onCancelled) {
    request.onCancelled();
  }
}

Template FilePicker(FilePickerRequest request) {
  return Template("FilePicker", [request = std::move(request)](Node& root) {
    root.Add<Canvas>();
    Backdrop(root);
    auto& browser = root.Add<FilePickerBrowser>();
    browser.request = request;

    const Vec2 button = theme.iconButtonSize;
    IconButton(root, "Back", icons.back)
        .OnClick(browser, &FilePickerBrowser::Up)
        .At(Anchor::TopLeft, theme.margin);
    Label(root, "Title", request.title, theme.type.heading)
        .Sized(theme.contentWidth - button.x - 16, button.y - theme.lip)
        .Aligned(HorizontalAlign::Left)
        .At(Anchor::TopLeft, {theme.margin + button.x + 16, theme.margin});

    Node& where = Rounded(root, "Where", theme.well, pillRadius)
                      .Sized(theme.contentWidth, 44)
                      .At(Anchor::Top, Vec2(0, 100))
                      .node;
    Icon(where, "Icon", icons.folder, 22).Tinted(theme.muted).At(Anchor::Left, Vec2(16, 0));
    browser.folderLabel = Label(where, "Path", "", theme.type.caption)
                              .Sized(theme.contentWidth - 60, 26)
                              .Aligned(HorizontalAlign::Left)
                              .At(Anchor::Left, Vec2(46, 0));

    ScrollRect& list = ScrollList(root, "Entries", 10).Stretched({0, listBottom, 0, listTop});
    browser.content = list.content;
    browser.emptyNote = Label(root, "Empty", "No audio files in this folder", theme.type.body)
                            .Tinted(theme.muted)
                            .At(Anchor::Center);

    SecondaryButton(root, "Cancel", "Cancel")
        .OnClick(browser, &FilePickerBrowser::Cancel)
        .At(Anchor::Bottom, theme.margin);
  });
}

}  // namespace nutmeg::scene
