/*
 * Converts between RGBA pictures in memory and PNG files, with stb doing the coding. Writing
 * encodes into a string and hands it to writeWholeFile; both directions report failure through
 * `error` and a false return.
 */
#include "engine/render/png_file.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/core/whole_file.h"

namespace zd {

glm::u8vec4 Picture::at(int x, int y) const {
  // Four bytes per pixel, row by row: in a picture 4 wide, (1, 2) starts at (2 * 4 + 1) * 4 = 36.
  // The coordinates are not range-checked.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool writePng(const std::string& path, const Picture& picture, std::string& error) {
  // Encoded in memory first, so the file's own writes and close are checked.
  std::string encoded;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (picture.size.x <= 0 || picture.size.y <= 0 ||
      !stbi_write_png_to_func(append, &encoded, picture.size.x, picture.size.y, 4, picture.rgba.data(),
                              picture.size.x * 4)) {
    error = "cannot write the picture " + path + ": it has no pixels";
    return false;
  }
  std::string reason;
  if (!writeWholeFile(path, encoded, reason)) {
    error = "cannot write the picture " + path + ": " + reason;
    return false;
  }
  return true;
}

bool readPng(const std::string& path, Picture& picture, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb deliver RGBA whatever the file holds; `channels` receives the file's own
  // count.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    error = "cannot read the picture " + path;
    return false;
  }
  picture.size = {w, h};
  // The pixels are copied before stb's buffer is freed.
  picture.rgba.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace zd
