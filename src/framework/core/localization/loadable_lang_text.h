#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/loadables/loadable_object.h"
#include "framework/core/localization/localization_text.h"
#include "framework/core/settings/path_info.h"

namespace Daxo::Localization {

// Reads one language's text table from the resources or, for an https path, from the disk cache or the web.
class LoadableLangText : public LoadableObject {
 public:
  // The table or null, whether it was read, and its language.
  using LoadResult = Handler<std::shared_ptr<LocalizationText>, bool, Languages::Language>;

  static constexpr char cacheFolder[] = "/CachedText/";

  // With a format other than JSON or XML the job reads nothing and calls nobody back.
  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                   Languages::Language targetLang = Languages::Language::None);

  float progress() const override;

  // Both call back on success only.
  bool LoadFromResources();
  bool LoadFromCache(std::optional<std::string>& cachedPath);
  // Each app version has its own file.
  static std::optional<std::string> GetCachePath(const std::string& url);

  std::shared_ptr<LocalizationText> result;

 private:
  Routine GetInstruction() override;
  Routine Download(std::optional<std::string> cachedPath);
  bool Accept(std::string_view content);

  TextFormat format = TextFormat::none;
  Languages::Language targetLang = Languages::Language::None;
  LoadResult onDone;
};

}  // namespace Daxo::Localization
