/*
 * Downloads the files of the given stages one at a time, to find those that do not load.
 * CheckContent walks the stages and their tracks and hands each address to CheckFile, which stays
 * silent on success. A failure is reported and does not stop the walk.
 */
#include "screens/manager/content_check.h"

#include "core/debug/debug_mode.h"
#include "data/files/file_extend.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using core::DebugMode;
using data::FileStatus;
using ui::UIToast;

constexpr float toastTime = 3;

template <class T>
Routine CheckFile(std::string id, std::string url, std::string extension) {
  DebugMode::Log("Checking: " + url);
  // An empty result counts as a failure even when the status is Success. The captured references
  // stay valid because CheckFile waits for the download below.
  const auto judge = [&](const T& content, FileStatus status) {
    if (status == FileStatus::Success && content != T()) return;
    const std::string problem = id + " " + extension + " " + ToString(status) + "\n" + url;
    DebugMode::LogError(problem);
    UIToast::ShowError(problem);
  };
  co_await data::FileExtend::DOGet<T>(judge, url, id + "." + extension);
}

}  // namespace

// The list is taken by value, so it lives as long as the routine does.
Routine CheckContent(std::vector<data::StagePtr> stages) {
  UIToast::ShowLoading("Download all contents for validate data...", toastTime);
  for (const data::StagePtr& stage : stages) {
    const std::vector tracks = stage->TrackDatas();
    if (tracks.empty()) continue;
    const std::string progress = stage->id + " is checking...";
    UIToast::ShowLoading(progress, toastTime);
    DebugMode::Log(progress);
    for (const data::TrackData& track : tracks) {
      co_await CheckFile<AudioClipPtr>(stage->id, track.urlMp3, "mp3");
      co_await CheckFile<Bytes>(stage->id, track.urlMid, "bin");
    }
  }
}

}  // namespace nutmeg::screens
