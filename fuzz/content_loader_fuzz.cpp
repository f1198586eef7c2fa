// Fuzz target: the text of a scene file, loaded against the shipped templates with every engine
// and game component type registered. Whatever the text, loading builds a scene or throws a
// ContentError, never anything else.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/content_loader.h"
#include "game/game_types.h"

namespace {

namespace fs = std::filesystem;

// A content folder of this process: scenes/fuzz.json holds the input, templates/ is the shipped one.
const fs::path& contentDir() {
  static const fs::path dir = [] {
    const fs::path shm = "/dev/shm";
    std::error_code ec;
    const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
    const fs::path d = base / ("zd-fuzz-content-" + std::to_string(::getpid()));
    fs::create_directories(d / "scenes");
    fs::create_directory_symlink(fs::path(ZD_FUZZ_CONTENT_DIR) / "templates", d / "templates", ec);
    zd::registerGameTypes();
    return d;
  }();
  // Registered once the folder exists, so it runs before the folder's name is destroyed.
  static const bool removedAtExit = std::atexit([] {
    std::error_code ignored;
    fs::remove_all(contentDir(), ignored);
  }) == 0;
  (void)removedAtExit;
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = contentDir();
  {
    std::ofstream out(dir / "scenes" / "fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  zd::ContentLoader loader(dir);
  try {
    loader.loadScene("fuzz");
  } catch (const zd::ContentError&) {
    // bad content is reported this way
  }
  return 0;
}
