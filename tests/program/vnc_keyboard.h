#pragma once
// A keyboard and a screen for the real program: a minimal client of the
// remote-framebuffer protocol spoken by Qt's "vnc" platform, so a test can
// press keys in the built program as a user would and watch what it shows,
// without an X server.

#include <cstdint>
#include <string>
#include <vector>

namespace qb::test {

class VncKeyboard {
 public:
  VncKeyboard() = default;
  ~VncKeyboard();
  VncKeyboard(const VncKeyboard&) = delete;
  VncKeyboard& operator=(const VncKeyboard&) = delete;

  // Connects to localhost:port, retrying until `timeout_ms` passes.
  bool Connect(int port, int timeout_ms);

  // Key presses with the X keysyms a real keyboard sends ("\r" is Return).
  bool Type(const std::string& ascii);
  bool Press(uint32_t keysym);
  bool PressWith(uint32_t modifier_keysym, uint32_t keysym);

  // Asks for the whole screen and counts the pixels of exactly this colour
  // (0xRRGGBB); -1 when the screen could not be read.
  long CountPixels(uint32_t rgb, int timeout_ms = 5000);

  static constexpr uint32_t kReturn = 0xFF0D;
  static constexpr uint32_t kAltLeft = 0xFFE9;

 private:
  bool Send(const std::string& bytes);
  bool Receive(size_t n, std::string* out, int timeout_ms);
  bool Key(uint32_t keysym, bool down);
  bool Handshake();

  int fd_ = -1;
  int width_ = 0, height_ = 0;
};

// A TCP port on localhost that nothing listens on at the moment.
int FreeLocalPort();

}  // namespace qb::test
