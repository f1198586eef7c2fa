/*
 * Flushes pending saves, runs the command through a shell pipe, gathers its stdout and decodes the
 * wait status.
 */
#include "tests/support/command_run.h"

#include <array>
#include <cstdio>

#include <sys/wait.h>

#include "engine/core/storage.h"

namespace zd::test {

CommandResult runCommand(const std::string& command) {
  Storage::flush();  // the command reads the files this test wrote
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "popen failed"};
  std::string out;
  // A longer line arrives in pieces of at most 4095 characters.
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace zd::test
