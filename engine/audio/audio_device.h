#pragma once
// AudioDevice: plays the game's mixer (AudioMixer::main()) through the default SDL output.
//
// Only the windowed app opens it, once, after SDL_Init and before the first frame:
//   AudioDevice::open();   ... frame loop ...   AudioDevice::close();  // before SDL_Quit
// and, when the app goes to the background or comes back, AudioDevice::setPaused(true/false).
// A headless run never opens it and stays silent. When there is no device (no sound card, no
// sound server, SDL fails) open() logs one line and returns false; the game then runs silent and
// the mixer still takes every play call and parameter. Main thread only.

namespace zd {

class AudioDevice {
 public:
  // Starts the SDL audio subsystem and the device; true when sound is playing from now on.
  // Opening an open device does nothing and returns true.
  static bool open();
  // Stops the device and the subsystem; the mixer's voices then advance with the frames again.
  static void close();
  static bool isOpen();
  // Holds the output (and with it the voices) while the app is in the background.
  static void setPaused(bool paused);
};

}  // namespace zd
