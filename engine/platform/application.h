#pragma once

#include <string>

namespace engine {

/// Process-wide state of the running game: quitting, the frame rate, headless runs, web links.
class Application {
 public:
  /// Opens an `http://` or `https://` link in the system browser through SDL (never a shell).
  /// Anything else, or a link with spaces or control characters, is refused with one error line.
  /// In headless runs it only logs "Open URL: <url>". Returns whether the link was accepted and,
  /// in a window, opened.
  static bool OpenURL(const std::string& url);
  /// Asks the frame loop to stop after the current frame.
  static void Quit();
  /// Whether `Quit` has been called.
  static bool quitRequested();
  /// Frames per second the loop aims for; -1 (the default) follows the display's vsync.
  static int targetFrameRate();
  /// Sets the frame rate the loop aims for; -1 follows vsync.
  static void SetTargetFrameRate(int framesPerSecond);
  /// Whether the game runs without a window, sound device or browser.
  static bool isHeadless();
  /// Switches headless mode; set once at start-up from the command line.
  static void SetHeadless(bool headless);
  /// Whether the game is being played (true, the default) rather than set up by authoring tools,
  /// which run frames with play stopped.
  static bool isPlaying();
  /// Starts or stops play; only tools and tests stop it.
  static void SetPlaying(bool playing);
  /// Whether a start-up splash screen is showing. The engine shows none, so this stays false
  /// unless a platform layer (or a test) sets it; scenes that must wait for the splash read it.
  static bool isShowingSplashScreen();
  static void SetShowingSplashScreen(bool showing);
  /// Whether the player asked for still pictures: looping animations hold their first pose, and
  /// the game's own camera moves, parallax and shakes stop too. False until the game sets it.
  static bool reduceMotion();
  static void SetReduceMotion(bool reduce);
  /// Whether the player asked for the high-contrast look: views that have one draw it. False
  /// until the game sets it.
  static bool highContrast();
  static void SetHighContrast(bool high);
};

}  // namespace engine
