#pragma once
// PNG files of RGBA pictures (screenshots, and the tests that read them back).

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace zd {

struct Picture {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;  // top row first

  glm::u8vec4 at(int x, int y) const;  // x right, y down from the top-left corner
};

// Writes the picture; false, with `error` naming the file, when it cannot be written.
bool writePng(const std::string& path, const Picture& picture, std::string& error);
// Reads a PNG as RGBA; false, with `error` set, when the file is missing or not a PNG.
bool readPng(const std::string& path, Picture& picture, std::string& error);

}  // namespace zd
