/*
 * Opens encoded audio as a clip and reads built-in sounds by name, either at once or in a job. A
 * clip holds only the opened file; samples are decoded when they are asked for. Short built-in
 * clips are kept in a map for the launch, which `LoadAudioClip` alone uses: an `AudioClipLoad`
 * neither looks there nor adds to it.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <map>

#include "engine/app/job.h"
#include "engine/audio/audio_file.h"
#include "engine/base/class_wide.h"
#include "engine/io/resources.h"

namespace nutmeg::engine {
namespace {

constexpr std::int64_t samplesInBlock = 4096;
/// Built-in sounds up to this many seconds are kept once they are read.
constexpr float longestKeptClip = 15;

ClassWide<std::map<std::string, AudioClipPtr, std::less<>>> keptClips;

std::string FindBuiltIn(std::string_view name) {
  return Resources::Find(name, {".wav", ".mp3"}).value_or("");
}

AudioClipPtr ReadBuiltIn(std::string_view name, const std::string& path) {
  AudioClipPtr clip = AudioClip::FromFile(path);
  // "sfx/hit" gives "hit". Without a slash `rfind` returns `npos`, which plus 1 wraps to 0, so the
  // whole name is used.
  if (clip) clip->name = name.substr(name.rfind('/') + 1);
  return clip;
}

}  // namespace

AudioClipPtr AudioClip::FromBytes(Bytes encoded) {
  return From(std::make_shared<EncodedAudio>(std::move(encoded)));
}

AudioClipPtr AudioClip::FromFile(const std::string& path) { return From(EncodedAudio::Open(path)); }

AudioClipPtr AudioClip::From(const std::shared_ptr<const EncodedAudio>& encoded) {
  if (!encoded) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->file = AudioFile::OpenWav(encoded);
  if (!clip->file) clip->file = AudioFile::OpenMp3(encoded);
  return clip->file ? clip : nullptr;
}

int AudioClip::SampleRate() const { return file->sampleRate; }

int AudioClip::Channels() const { return file->channels; }

std::int64_t AudioClip::Samples() const { return file->samples; }

float AudioClip::Length() const {
  return static_cast<float>(static_cast<double>(Samples()) / SampleRate());
}

void AudioClip::ReadMono(std::int64_t first,
                         const std::function<bool(std::span<const float>)>& take) const {
  // Each call has its own decoder and buffers, so calls on several threads share nothing but the
  // unchanging file.
  const auto decoder = file->NewDecoder();
  const int channels = Channels();
  std::vector<std::int16_t> stored(samplesInBlock * channels);
  std::vector<float> mono(samplesInBlock);
  // A negative start counts as 0. The last block may be short: 10000 samples arrive as 4096, 4096
  // and 1808.
  for (first = std::max<std::int64_t>(first, 0); first < Samples(); first += samplesInBlock) {
    const std::int64_t count = std::min(samplesInBlock, Samples() - first);
    decoder->Read(first, std::span(stored).first(count * channels));
    const std::int16_t* sample = stored.data();
    for (float& out : std::span(mono).first(count)) {
      // For one channel both indices are 0, so the sample is added to itself, and 65536 serves
      // mono and stereo alike: a mono 16384 gives 32768 / 65536 = 0.5.
      out = static_cast<float>(sample[0] + sample[channels - 1]) / 65536;
      sample += channels;
    }
    if (!take(std::span(mono).first(count))) return;
  }
}

AudioClipPtr LoadAudioClip(std::string_view name) {
  if (const auto kept = keptClips.find(name); kept != keptClips.end()) return kept->second;
  AudioClipPtr clip = ReadBuiltIn(name, FindBuiltIn(name));
  // A missing sound is not remembered, so asking for it again searches again.
  if (clip && clip->Length() <= longestKeptClip) keptClips.emplace(name, clip);
  return clip;
}

AudioClipLoad::AudioClipLoad(std::string_view name) {
  // The job gets its own copy of the name, as the caller's view may not last, and the path is
  // looked up here, before the thread starts.
  auto read = [this, name = std::string(name), path = FindBuiltIn(name)](const auto&) {
    clip = ReadBuiltIn(name, path);
  };
  job = std::make_unique<LoadingJob>(RealWork::Kind::Awaited, std::move(read));
}

// `job` is declared after `clip` and so is destroyed first. That joins the thread, which writes to
// `clip` through `this`.
AudioClipLoad::~AudioClipLoad() = default;

bool AudioClipLoad::IsDone() const { return job->IsDone(); }

// Until the job is done its thread may be writing `clip`, so the member must not be read before
// then.
AudioClipPtr AudioClipLoad::Clip() const { return IsDone() ? clip : nullptr; }

}  // namespace nutmeg::engine
