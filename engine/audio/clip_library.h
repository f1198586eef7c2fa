#pragma once
// ClipLibrary: the game's clips by name. A clip is looked up once and kept for the run:
// "<sound directory>/<name>.wav" when that file exists (so content can replace a built-in
// sound), else the built-in clip of that name (clip_synth.h). The app sets the sound directory
// (content/sounds/) at start-up; with none set only built-in clips exist.
//
// Main thread only. A name that finds nothing logs one line, once, and gives null. Names are
// plain file names: one with a path separator or ".." never reaches the file system.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace zd {

class ClipLibrary {
 public:
  static ClipLibrary& instance();

  // Where WAV files are looked for; forgets the clips found so far.
  void setSoundDirectory(std::filesystem::path dir);
  // The clip, or null when no file and no built-in clip has that name.
  std::shared_ptr<const AudioClip> find(std::string_view name);

 private:
  std::shared_ptr<const AudioClip> load(const std::string& name) const;

  std::filesystem::path dir_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;  // null: not found
};

}  // namespace zd
