#pragma once
// The engine's default text for a float: at most seven significant digits, without trailing
// zeros ("12.7", "100", "4.98" for the 4.9799995 that a countdown of 0.02 s steps reaches,
// "-0.5"). Texts that show an amount after a label ("房子生命值:12.7") and the debug log's float
// arguments use it.

#include <string>

namespace zd {

std::string floatText(float value);

}  // namespace zd
