#pragma once
// The engine's default text for numbers: the shortest decimal that reads back as the same float,
// without trailing zeros ("12.7", "100", "4.9799995", "-0.5"). Texts that show an amount after
// a label ("房子生命值:12.7") and the debug log's float arguments use it.

#include <string>

namespace zd {

std::string floatText(float value);

}  // namespace zd
