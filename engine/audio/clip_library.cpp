/*
 * Resolves a name through the cache, then a WAV file, then the built-in synthesiser, and caches
 * whatever comes out, including null.
 */
#include "engine/audio/clip_library.h"

#include "engine/audio/clip_synth.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"

namespace zd {
namespace {

bool isPlainName(std::string_view name) {
  // Any ".." is refused, even inside a name such as "a..b"; such names can still match a built-in
  // clip.
  return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
         name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

ClipLibrary& ClipLibrary::instance() {
  static ClipLibrary library;
  return library;
}

void ClipLibrary::setSoundDirectory(std::filesystem::path dir) {
  dir_ = std::move(dir);
  // Names must resolve again against the new directory; voices already playing keep their clips
  // through their own shared_ptr.
  clips_.clear();
}

std::shared_ptr<const AudioClip> ClipLibrary::find(std::string_view name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  const std::string key(name);
  auto clip = load(key);
  if (!clip) Log::write("audio: no sound named '{0}'", key);
  // Storing null too keeps a missing name from being searched and logged again on each call.
  clips_.emplace(key, clip);
  return clip;
}

std::shared_ptr<const AudioClip> ClipLibrary::load(const std::string& name) const {
  if (!dir_.empty() && isPlainName(name)) {
    const std::filesystem::path file = dir_ / (name + ".wav");
    std::error_code ec;
    // The error_code overload makes a failed file query return false instead of throwing.
    if (std::filesystem::is_regular_file(file, ec)) {
      std::string error;
      if (auto clip = loadWavClip(file, name, error)) return std::make_shared<const AudioClip>(std::move(*clip));
      Log::write("audio: {0}", error);  // falls back to the built-in clip, if any
    }
  }
  if (auto clip = synthesiseClip(name)) return std::make_shared<const AudioClip>(std::move(*clip));
  return nullptr;
}

}  // namespace zd
