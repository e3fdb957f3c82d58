/*
 * Small helpers: a stored installation id, hashing, speeds for timed moves and the removal of
 * numeric character references. GetUID creates the id on first use and afterwards reads it from
 * the preferences.
 */
#include "framework/basement/utils/utils.h"

#include <random>

#include "framework/basement/events/next_frame_call.h"
#include "platform/storage/prefs.h"
#include "platform/web/encoding.h"

namespace Daxo::Utils {
namespace {

constexpr char kUidKey[] = "UID";

// Not from the game's seeded source: two installations must never share an id.
std::string NewUuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device entropy;
  std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& place : uuid) {
    if (place == 'x') place = kDigits[entropy() % 16];
    // One of 8, 9, a or b marks the standard UUID variant, as the fixed 4 marks the version.
    if (place == 'y') place = kDigits[8 + entropy() % 4];
  }
  return uuid;
}

}  // namespace

DevicePlatform GetTargetPlatform() { return Device::Platform(); }

std::string GetUID() {
  if (!Prefs::Has(kUidKey)) {
    Prefs::SetText(kUidKey, NewUuid());
    NextFrameCall::SavePrefs();
  }
  return Prefs::GetText(kUidKey);
}

std::string Md5Sum(std::string_view text) { return Web::Md5(text); }

// Going from 0.2 to 1 in 2 seconds gives 0.4 a second; the duration must not be zero.
float CalcMultiplier(float current, float target, float duration) { return std::abs(target - current) / duration; }
float CalcMultiplier(Vec3 current, Vec3 target, float duration) { return Distance(target, current) / duration; }

std::string UnencodeHtml(std::string_view text) {
  std::string plain;
  while (true) {
    const std::size_t start = text.find("&#");
    // Without another "&#" start is npos, so this search fails too and the rest is appended
    // unchanged.
    const std::size_t end = text.find(';', start);
    if (end == std::string_view::npos) return plain.append(text);
    plain.append(text.substr(0, start));
    text.remove_prefix(end + 1);
  }
}

}  // namespace Daxo::Utils
