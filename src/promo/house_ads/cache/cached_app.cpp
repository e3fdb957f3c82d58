/*
 * Keeps the record of one advertised app in step with its image and video on disk. Each file has a
 * state number: from 0 up it is here or may be fetched, below 0 it is ruled out. The path getters,
 * the checks and the deletions write the same state fields, so even asking for a path can change a
 * state. The name and the icon are not stored.
 */
#include "promo/house_ads/cache/cached_app.h"

#include <filesystem>

#include "framework/basement/utils/catched_exception.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "promo/house_ads/cache/target_ad_manager.h"

namespace Daxo::ADS::TargetAd {
namespace {

using namespace FileState;

constexpr char kDefaultSuffix[] = "+0";

// A number outside -2 to 1 is read as not loaded: a stored 2 becomes 0, and the file is looked for
// again.
int StoredState(const Json& value) {
  const int state = value.Int();
  return state >= kInstalled && state <= kReady ? state : kNotLoaded;
}

// True means that there is nothing left to delete, which includes a missing path. False means that
// the deletion failed, and DeleteImage then keeps the old state.
bool DeleteFile(const CachedApp::Path& path, std::string_view kind) {
  if (!path || !Files::Exists(*path)) return true;
  TargetAdManager::Log(fmt::format("Delete cache {} content: {}", kind, *path));
  return Utils::Try(TargetAdManager::kLogTag, [&] { Files::Delete(*path); });
}

}  // namespace

std::unique_ptr<CachedApp> CachedApp::FromJson(const Json& record) {
  auto app = std::make_unique<CachedApp>(record["alias"].Text(), record["suffix"].Text());
  record["hitsInter"].ReadInto(app->hitsInter);
  record["hitsBanner"].ReadInto(app->hitsBanner);
  record["hitsReward"].ReadInto(app->hitsReward);
  app->videoCached = StoredState(record["videoCached"]);
  app->imageCached = StoredState(record["imageCached"]);
  return app;
}

Json CachedApp::ToJson() const {
  return Json::Object({{"alias", alias},
                       {"suffix", suffix},
                       {"hitsInter", hitsInter},
                       {"hitsBanner", hitsBanner},
                       {"hitsReward", hitsReward},
                       {"videoCached", videoCached},
                       {"imageCached", imageCached}});
}

std::string CachedApp::GetSuffix() const { return suffix.empty() ? kDefaultSuffix : suffix; }
std::string CachedApp::ToString() const { return fmt::format("{} state {}", identifier(), videoCached); }

// Interstitial, Static, Video and Uncnow share hitsInter, so a show of one counts for the others.
int& CachedApp::HitsFor(AdContent content) {
  if (content == AdContent::Rewarded) return hitsReward;
  return content == AdContent::Banner ? hitsBanner : hitsInter;
}

bool CachedApp::ValidContent(AdContent content) {
  HitsFor(content) = std::max(HitsFor(content), 0);
  if (imageCached == kInstalled) {
    TargetAdManager::Log("ValidContent: application already installed " + alias);
    return false;
  }

  const bool isImage = content == AdContent::Static || content == AdContent::Banner;
  CheckImage();
  if (!isImage) CheckVideo();
  // An image state of -1 fails a Banner, while 0 passes, since the file can still be downloaded.
  if ((isImage ? imageCached : videoCached) >= kNotLoaded) return true;
  TargetAdManager::Log(
      fmt::format("Invalid {} but content is {} for {}", isImage ? "IMAGE" : "VIDEO", Utils::NameOf(content), alias));
  return false;
}

void CachedApp::CheckImage() {
  if (imageCached >= kNotLoaded) CheckFile(GetImagePathOrNull(), imageCached, "IMAGE");
}

void CachedApp::CheckVideo() {
  if (videoCached >= kNotLoaded) CheckFile(GetVideoPathOrNull(), videoCached, "VIDEO");
}

// The system may clear its caches behind the record's back: a file that is gone is fetched again.
void CachedApp::CheckFile(const Path& path, int& state, std::string_view kind) {
  if (!path) return;
  if (Files::Exists(*path)) {
    // This also lifts a state of 0 when the file is there, as it may be after a new day has reset
    // the states.
    state = kReady;
  } else if (state == kReady) {
    TargetAdManager::Log(fmt::format("ValidContent: {} set Ready but file not found {}", kind, *path));
    state = kNotLoaded;
  }
}

std::string CachedApp::MarkInstaledLike() {
  if (imageCached == kInstalled && videoCached == kInstalled) return "";
  DeleteImage();
  DeleteVideo();
  // Must follow the deletions, since DeleteImage sets its own state to unavailable. With -2 in
  // both fields, the checks and downloads leave the files alone.
  imageCached = videoCached = kInstalled;
  TargetAdManager::Log("App already installed and skipped: " + alias);
  return "Already installed";
}

std::string CachedApp::GetRoot() {
  const std::string root = Folders::Cache() + "/daxotargetadcache/";
  Files::CreateFolder(root);
  return root;
}

CachedApp::Path CachedApp::GetRootOrNull() {
  try {
    return GetRoot();
  } catch (const FileError& error) {
    Log::Error(TargetAdManager::Tagged("GetRoot") + error.what());
    return std::nullopt;
  }
}

CachedApp::Path CachedApp::PathOf(std::string_view extension, int& state) const {
  // The alias and the suffix come from a server, and this path gets written and deleted.
  const std::string file = fmt::format("{}{}{}", alias, suffix == kDefaultSuffix ? "" : suffix, extension);
  // The leading ./ keeps an alias that starts with a slash relative, and normalizing resolves the
  // inner dots: a/../b becomes b, while a/../../b becomes ../b and is refused.
  const std::string inside = std::filesystem::path("./" + file).lexically_normal();
  const bool isSafe = !inside.starts_with("../") && file.find('\0') == std::string::npos;
  if (const Path root = isSafe ? GetRootOrNull() : std::nullopt) return *root + inside;
  state = kUnavailable;
  return std::nullopt;
}

void CachedApp::DeleteImage() {
  if (DeleteFile(GetImagePathOrNull(), "Image")) imageCached = kUnavailable;
}

void CachedApp::DeleteVideo() { DeleteFile(GetVideoPathOrNull(), "Video"); }

void CachedApp::DeleteImageIfReady() {
  if (imageCached == kReady) DeleteImage();
}

void CachedApp::DeleteVideoIfReady() {
  // The state changes only if the deletion worked; otherwise it stays ready, and a later call
  // tries again.
  if (videoCached == kReady && DeleteFile(GetVideoPathOrNull(), "Video")) videoCached = kUnavailable;
}

}  // namespace Daxo::ADS::TargetAd
