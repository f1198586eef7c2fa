#pragma once
// RunDrivers: what plays a run besides a person at the window, as the command line asks: the
// script of --script, the autoplay player of --autoplay and the report of --report. Both the
// headless and the windowed loop call beforeFrame before and afterFrame after every frame.

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/autoplay_player.h"
#include "app/battle_report.h"
#include "app/command_line.h"
#include "app/script_runner.h"

namespace zd {

class Runtime;

class RunDrivers {
 public:
  // Loads the script; nothing, with `error` set, when it cannot be read. `screenshot` is null
  // for a headless run.
  static std::unique_ptr<RunDrivers> make(const CommandLine& cl, ScriptRunner::Screenshot screenshot,
                                          std::ostream& notes, std::string& error);

  // The script's state after the steps due now (Running when there is no script).
  ScriptRunner::State beforeFrame(Runtime& runtime, double delta);
  void afterFrame(Runtime& runtime, double frameWallSeconds);
  bool hasScript() const { return script_.has_value(); }
  const std::string& scriptError() const { return script_->error(); }
  // Writes the report where one was asked for; false with `error` when it cannot.
  bool finish(std::string& error) const;
  const BattleReport& report() const { return report_; }

 private:
  explicit RunDrivers(const CommandLine& cl) : report_(cl.seed), reportFile_(cl.report) {
    if (cl.autoplay) autoplay_.emplace();
  }

  std::optional<ScriptRunner> script_;
  std::optional<AutoplayPlayer> autoplay_;
  BattleReport report_;
  std::string reportFile_;
};

}  // namespace zd
