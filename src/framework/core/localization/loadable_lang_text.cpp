/*
 * Fetches one language's text table as a job and hands it to a callback. An identifier that is not
 * an https address is read from the resources; an address is looked up in the disk cache first and
 * downloaded only if that fails. A download that parses is reported first and cached afterwards.
 * When the chosen route fails, the callback gets null and false.
 */
#include "framework/core/localization/loadable_lang_text.h"

#include <cmath>

#include "framework/basement/utils/catched_exception.h"
#include "framework/core/localization/localization_manager.h"
#include "platform/core/log.h"
#include "platform/device/deployment.h"
#include "platform/scene/clock.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/resources.h"
#include "platform/web/web_request.h"

namespace Daxo::Localization {

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                                   Languages::Language targetLang)
    : LoadableObject(path.BuildResource(targetLang)) {
  if (format == TextFormat::none || format == TextFormat::Obsolete) {
    Log::Error("LoadableLangText: are not supported text format {}", format == TextFormat::none ? "none" : "Obsolete");
    // Leaving here keeps format at none, the mark by which GetInstruction knows to do nothing;
    // onDone is not set either, so it must not be called.
    return;
  }
  this->format = format;
  this->targetLang = targetLang;
  this->onDone = std::move(onDone);
}

// The fraction of the current second: a clock at 12.25 gives 0.25, whatever the download has done.
float LoadableLangText::progress() const { return std::fmod(Clock::Now(), 1.0f); }

Routine LoadableLangText::GetInstruction() {
  // Such a job could read nothing, and would only throw a good cache file away.
  if (format == TextFormat::none) co_return;
  // LoadFromCache fills this in even when it finds no file, so that Download knows where to write.
  // It stays empty if the folder cannot be made, and then nothing is cached.
  std::optional<std::string> cachedPath;
  if (!IsValidURL()) {
    if (!LoadFromResources()) onDone(nullptr, false, targetLang);
  } else if (!LoadFromCache(cachedPath)) {
    co_await Download(cachedPath);
  }
}

Routine LoadableLangText::Download(std::optional<std::string> cachedPath) {
  // The extension belongs to the request only; the cache file's name is built from the bare
  // identifier.
  const WebRequest request = WebRequest::Get(identifier() + LocalizationManager::FileExtension(format));
  while (!request.IsDone()) co_await NextFrame();
  if (!request.Succeeded() || !Accept(request.Body())) {
    onDone(nullptr, false, targetLang);
    co_return;
  }
  // Accept has already delivered the table, so the disk write can wait for a later frame, and its
  // failure costs only the cached copy.
  co_await NextFrame();
  if (cachedPath)
    Utils::Try("LoadableLangText: Write cache error:", [&] { Files::Write(*cachedPath, request.Body()); });
}

// Leaves a failed parse unreported, since the callers differ: Download calls back with failure,
// while LoadFromCache drops the file and lets the download follow.
bool LoadableLangText::Accept(std::string_view content) {
  if (!LocalizationText::TryParse(content, format, result, Utils::NameOf(targetLang))) return false;
  onDone(result, true, targetLang);
  return true;
}

bool LoadableLangText::LoadFromResources() {
  // A shipped table that does not parse is reported here, since the main language's warning would not say why.
  Utils::Try("LoadableLangText: could not read resources " + identifier() + "\n", [&] {
    const std::optional<std::string> content = Resources::Text(identifier());
    if (content) result = LocalizationText::Parse(*content, format, Utils::NameOf(targetLang));
  });
  if (!result) return false;
  onDone(result, true, targetLang);
  return true;
}

bool LoadableLangText::LoadFromCache(std::optional<std::string>& cachedPath) {
  cachedPath = GetCachePath(identifier());
  if (!cachedPath || !Files::Exists(*cachedPath)) return false;
  std::string content;
  Utils::Try("LoadableLangText: Read cache error:", [&] { content = Files::Read(*cachedPath); });
  if (Accept(content)) return true;
  Utils::Try("LoadableLangText: Delete cache error:", [&] { Files::Delete(*cachedPath); });
  return false;
}

std::optional<std::string> LoadableLangText::GetCachePath(const std::string& url) {
  const std::string folder = Folders::Cache() + cacheFolder;
  if (!Utils::Try("LoadableLangText", [&] { Files::CreateFolder(folder); })) return std::nullopt;
  // An address ending in /Texts gives Texts1.2.t for version 1.2. Without a slash, npos + 1 wraps
  // to 0 and the whole string is used.
  return folder + url.substr(url.rfind('/') + 1) + Deployment::AppVersion() + ".t";
}

}  // namespace Daxo::Localization
