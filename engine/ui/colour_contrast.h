#pragma once
// Contrast between two colours as the web's accessibility guidelines measure it: the ratio of
// their relative luminances (each plus 0.05), 1 for equal colours up to 21 for black on white.
// Text reads at AA level from 4.5 (3 for large text).

#include <glm/glm.hpp>

namespace zd {

inline constexpr float kReadableContrast = 4.5f;

// Relative luminance of an sRGB colour with channels 0..1.
float relativeLuminance(const glm::vec3& srgb);
float contrastRatio(const glm::vec3& a, const glm::vec3& b);

}  // namespace zd
