/*
 * Turns bytes into ASCII text, either escaped one by one or as a digest. Both work on bytes and
 * not on characters, so the caller's text encoding shows in the result.
 */
#include "platform/web/encoding.h"

// The one-call digest needs none of the slow set-up of the newer interface.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <fmt/format.h>
#include <openssl/md5.h>

#include "platform/device/shared_library.h"

namespace Web {

std::string Escape(std::string_view text) {
  constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.*";
  std::string escaped;
  for (const char byte : text) {
    if (byte == ' ') {
      escaped += '+';
    } else if (kPlain.find(byte) != std::string_view::npos) {
      escaped += byte;
    } else {
      // The cast keeps a byte above 0x7F from turning negative: 0xC3 becomes "%C3".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

std::string Md5(std::string_view bytes) {
  SHARED_FUNCTION(SharedLibrary("libcrypto.so.3"), MD5);
  unsigned char digest[MD5_DIGEST_LENGTH];
  MD5(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  // Two digits for each byte keep leading zeros, so 0x0A gives "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Web
