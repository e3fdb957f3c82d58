#include "promo/popularity/popularity_rating_android.h"

#include "platform/core/log.h"
#include "platform/storage/text.h"

namespace Daxo::PopularNotify {
namespace {

std::string ClassNotFound() {
  return fmt::format("PopularityData: {} class not found!", PopularityRatingAndroid::native_class_name);
}

}  // namespace

PopularityRatingAndroid::PopularityRatingAndroid() {
  if (Device::IsEditor()) return;
  if (Plugins::Exists(native_class_name)) {
    native_class.emplace();
  } else {
    Log::Error(ClassNotFound());
  }
}

void PopularityRatingAndroid::SetLanguage(Languages::Language lang) {
  Utils::Try(ClassNotFound() + "\n", [&] { PopularityPlugin::SetSelectedLanguage(Utils::NameOf(lang)); });
}

void PopularityRatingAndroid::FindSelfInRatingList() {
  Call("setPriorityList").ReadInto(positionInRatingList);
  if (positionInRatingList != NOT_FOUND_LIST) return;
  Log::Error("PopularityRating: Rating list not found. Try call InitPopularityData() before InitRatingList().");
  positionInRatingList = NOT_EXIST_IN_LIST;
}

std::vector<std::string> PopularityRatingAndroid::GetInstalledAlias() {
  const Json list = Call("getInstalledList");
  return list.IsText() ? Strings::Split(list.Text(), '\n') : PopularityRating::GetInstalledAlias();
}

void PopularityRatingAndroid::SetNotificationStyle(int style, const std::string& background) {
  Call("setNotificationStyle", {style, background});
}

void PopularityRatingAndroid::SetNotificationText(const std::string& title, const std::string& message) {
  Call("setNotificationText", {title, message});
}

int PopularityRatingAndroid::GetStoredDataVersion() {
  return Call("getStoredDataVersion").Int(PopularityRating::GetStoredDataVersion());
}

std::string PopularityRatingAndroid::GetPopularityDataPath() {
  return Call("getPopularityDataPath").Text(PopularityRating::GetPopularityDataPath());
}

Json PopularityRatingAndroid::Call(std::string_view method, const PluginArguments& arguments) {
  Json result;
  if (native_class) Utils::Try("PopularityRating", [&] { result = native_class->Call(method, arguments); });
  return result;
}

}  // namespace Daxo::PopularNotify
