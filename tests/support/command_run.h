#pragma once
// Runs a shell command for tests that drive the executable, and collects what it prints.

#include <string>

namespace zd::test {

struct CommandResult {
  int exitCode;        // -1 when the command could not start or did not exit normally
  std::string output;  // stdout, and stderr where the command sends it there ("2>&1")
};

CommandResult runCommand(const std::string& command);

}  // namespace zd::test
