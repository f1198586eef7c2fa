#pragma once
// The player's notice that progress cannot be saved: once a write of this session has failed
// (each failure is already in the log, naming its file), one toast says so, once per session.

namespace zd {

class SaveFailureNotice {
 public:
  static constexpr const char* kMessage = "无法保存进度";

  // Called after every frame.
  void afterFrame();

 private:
  bool told_ = false;
};

}  // namespace zd
