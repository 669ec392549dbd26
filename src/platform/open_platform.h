// Opening and closing the platform: all the program needs to start a run on
// it. What a run holds (the renderer's buffers, the input, the backend) is
// `Platform` in platform/platform.h, which the program never needs to see.
#pragma once

#include <memory>
#include <string>

namespace loghouse {

struct Platform;

struct PlatformOptions {
  bool headless = false;           // no window: a frame buffer of width x height
  int width = 1280, height = 800;  // the headless client area
  std::string keysFile;            // a key script to play first; empty for none
  std::string shotFile;            // the PNG written with the last frame at the end; empty for none
  bool keyLog = false;             // every key read is written to standard error ("key N")
};

// Thrown to end the run at once: the close box was confirmed, or the headless
// key script is used up while the program waits.
struct EndOfRun {
  int status = 0;
};

// Made and destroyed where `Platform` is complete, so that holding one needs
// only this header.
struct OpenPlatformResult {
  std::unique_ptr<Platform> platform;  // null when it could not be opened
  int status = 0;                      // the exit status then: 2 for a bad key script, 1 otherwise
  std::string message;

  OpenPlatformResult();
  OpenPlatformResult(OpenPlatformResult&&) noexcept;
  OpenPlatformResult& operator=(OpenPlatformResult&&) noexcept;
  ~OpenPlatformResult();
};

// Reads the key script (a bad one stops here, before anything is shown), then
// creates the window or the headless frame buffer.
OpenPlatformResult OpenPlatform(const PlatformOptions& options);

// Ends the run: writes the --shot picture and returns the exit status to use
// (1 instead of 0 when a screenshot could not be written).
int ClosePlatform(Platform& platform, int status);

}  // namespace loghouse
