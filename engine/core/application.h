#pragma once
// Application: the request to end the program, made by a control (a quit button, the back key
// with nothing left to close). The windowed run checks it once per frame and quits as closing
// the window does: every component hears the pause (and saves) first.

namespace zd {

class Application {
 public:
  static void requestQuit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static void clearQuitRequest() { quitRequested_ = false; }

 private:
  static inline bool quitRequested_ = false;
};

}  // namespace zd
