/*
 * Speaks the client side of the remote-framebuffer protocol over one loopback TCP socket. Connect
 * must succeed first: its handshake fixes the pixel layout and the screen size that CountPixels
 * relies on. Everything passes through Send and Receive, with multi-byte numbers high byte first.
 * Typing reads nothing back, so messages that pile up meanwhile are skipped by the next
 * CountPixels.
 */
#include "program/vnc_keyboard.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace qb::test {
namespace {

using Clock = std::chrono::steady_clock;

// The casts through unsigned char keep a byte such as 0xFF from being sign-extended over the
// higher ones. The caller must have made sure that four bytes exist from `at`.
uint32_t Get32(const std::string& b, size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

int Get16(const std::string& b, size_t at) {
  return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}

void Put16(std::string& b, int v) {
  b += static_cast<char>((v >> 8) & 0xFF);
  b += static_cast<char>(v & 0xFF);
}

void Put32(std::string& b, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
}

}  // namespace

VncKeyboard::~VncKeyboard() {
  if (fd_ >= 0) close(fd_);
}

// A program still starting refuses connections, so each try uses a fresh socket, 100 ms apart. The
// timeout covers these tries only; once connected, the handshake has its own limits and its result
// is final.
bool VncKeyboard::Connect(int port, int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (Clock::now() < deadline) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return Handshake();
    close(fd_);
    fd_ = -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

bool VncKeyboard::Handshake() {
  std::string b;
  if (!Receive(12, &b, 5000) || !b.starts_with("RFB 003.")) return false;
  if (b == "RFB 003.003\n") {
    // The oldest form: the server alone names the security type, 1 = none.
    if (!Send(b) || !Receive(4, &b, 5000) || Get32(b, 0) != 1) return false;
  } else {
    // Newer servers send a count and then that many security types; a count of 0 is a refusal.
    // After type 1 is chosen, a 32-bit 0 means accepted.
    if (!Send("RFB 003.008\n")) return false;
    if (!Receive(1, &b, 5000) || b[0] == 0) return false;
    std::string types;
    if (!Receive(static_cast<unsigned char>(b[0]), &types, 5000)) return false;
    if (types.find('\x01') == std::string::npos) return false;  // no authentication
    if (!Send(std::string(1, '\x01')) || !Receive(4, &b, 5000) || Get32(b, 0) != 0) return false;
  }
  if (!Send(std::string(1, '\x01'))) return false;  // shared
  std::string init;
  // Width and height come first, then 16 bytes of the server's pixel format, then the name's
  // length at offset 20. The name is read only to clear it from the stream.
  if (!Receive(24, &init, 5000)) return false;
  width_ = Get16(init, 0);
  height_ = Get16(init, 2);
  std::string name;
  if (!Receive(Get32(init, 20), &name, 5000)) return false;
  // Our own pixel format, 32 bits with red in the low byte. (Qt's server
  // sends the screen in its own format only in part; converting, it sends it
  // whole.)
  std::string format = std::string("\0\0\0\0", 4);
  format += static_cast<char>(32);
  format += static_cast<char>(24);
  format += '\0';    // little-endian
  format += '\x01';  // true colour
  Put16(format, 255);
  Put16(format, 255);
  Put16(format, 255);
  // Shifts of 0, 8 and 16 in little-endian order put red, green, blue and a spare byte on the
  // wire, the order CountPixels reads.
  format += static_cast<char>(0);
  format += static_cast<char>(8);
  format += static_cast<char>(16);
  format += std::string(3, '\0');
  if (!Send(format)) return false;
  // Raw pixels only, the one encoding every server has.
  std::string encodings = "\x02";
  // Appended apart, because a zero byte inside the literal would end the string there.
  encodings += '\0';
  Put16(encodings, 1);
  Put32(encodings, 0);
  return Send(encodings);
}

bool VncKeyboard::Send(const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // The socket may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed
    // connection an error instead of a SIGPIPE that would end the test.
    const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// Delivers exactly n bytes or fails; one deadline covers all the pieces, and n of 0 succeeds at
// once.
bool VncKeyboard::Receive(size_t n, std::string* out, int timeout_ms) {
  out->clear();
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  char buf[65536];
  while (out->size() < n) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    // Never asks for more than is missing, so the next message stays in the socket.
    const ssize_t got = recv(fd_, buf, std::min(sizeof buf, n - out->size()), 0);
    if (got <= 0) return false;
    out->append(buf, static_cast<size_t>(got));
  }
  return true;
}

bool VncKeyboard::Key(uint32_t keysym, bool down) {
  std::string m = "\x04";
  m += down ? '\x01' : '\0';
  Put16(m, 0);
  Put32(m, keysym);
  return Send(m);
}

bool VncKeyboard::Press(uint32_t keysym) {
  const bool ok = Key(keysym, true) && Key(keysym, false);
  // One key at a time, as fingers do; the program handles each in turn.
  std::this_thread::sleep_for(std::chrono::milliseconds(15));
  return ok;
}

bool VncKeyboard::PressWith(uint32_t modifier, uint32_t keysym) {
  // The modifier must be down before the key and released after it, or the program would see a
  // plain letter.
  return Key(modifier, true) && Press(keysym) && Key(modifier, false);
}

bool VncKeyboard::Type(const std::string& ascii) {
  for (char c : ascii) {
    // Printable ASCII characters have keysyms equal to their codes; Return does not, so it is
    // mapped.
    if (!Press(c == '\r' ? kReturn : static_cast<uint32_t>(static_cast<unsigned char>(c)))) return false;
  }
  return true;
}

long VncKeyboard::CountPixels(uint32_t rgb, int timeout_ms) {
  std::string req = "\x03";
  req += '\0';  // not incremental: the whole screen
  Put16(req, 0);
  Put16(req, 0);
  Put16(req, width_);
  Put16(req, height_);
  if (!Send(req)) return -1;
  std::string b;
  // Skip what the server says besides the picture (bells, clipboard).
  for (;;) {
    // Type 0 is the picture, 2 a bell without a body, 3 clipboard text with its length after three
    // padding bytes. Any other type has an unknown length and cannot be skipped.
    if (!Receive(1, &b, timeout_ms)) return -1;
    if (b[0] == 0) break;
    if (b[0] == 2) continue;
    if (b[0] == 3) {
      if (!Receive(7, &b, timeout_ms)) return -1;
      if (!Receive(Get32(b, 3), &b, timeout_ms)) return -1;
      continue;
    }
    return -1;
  }
  if (!Receive(3, &b, timeout_ms)) return -1;
  const int rects = Get16(b, 1);
  long count = 0;
  for (int r = 0; r < rects; ++r) {
    std::string head;
    if (!Receive(12, &head, timeout_ms)) return -1;
    // The rectangle's position, in the first four bytes, does not matter for a count.
    const int w = Get16(head, 4), h = Get16(head, 6);
    if (Get32(head, 8) != 0) return -1;  // only raw was asked for
    std::string pixels;
    // Widening w first keeps the product out of int arithmetic; 800 by 600 gives 1,920,000 bytes.
    if (!Receive(static_cast<size_t>(w) * h * 4, &pixels, timeout_ms)) return -1;
    for (size_t i = 0; i + 4 <= pixels.size(); i += 4) {
      const uint32_t red = static_cast<unsigned char>(pixels[i]);
      const uint32_t green = static_cast<unsigned char>(pixels[i + 1]);
      const uint32_t blue = static_cast<unsigned char>(pixels[i + 2]);
      // Bytes 12 34 56 (hex) make 0x123456; the fourth byte is ignored.
      if (((red << 16) | (green << 8) | blue) == rgb) ++count;
    }
  }
  return count;
}

// With the port left at 0, bind lets the system choose a free one and getsockname tells which.
// Closing the socket lets the program take that port; -1 means none was found.
int FreeLocalPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  int port = -1;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  close(fd);
  return port;
}

}  // namespace qb::test
