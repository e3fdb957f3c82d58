/*
 * Downloads the settings for popularity notifications as text and parses such text into a
 * PopularityData. The two steps are separate: DownloadData only hands the text to its callback,
 * and Parse expects a JSON object.
 */
#include "promo/popularity/popularity_data.h"

#include "ads/rules/record_fields.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/web/web_request.h"

namespace Daxo::PopularNotify {

PopularityData PopularityData::Parse(std::string_view text) {
  using ADS::ReadField;
  const Json json = ADS::RequireObject(Json::Parse(text));
  PopularityData data;
  ReadField(json, "version", data.version);
  ReadField(json, "delayUpdateDays", data.delayUpdateDays);
  // Appends an entry before reading its day, so the list keeps the length and order of the JSON
  // array.
  for (const Json& week : json["scheduleOfWeek"].Items())
    ReadField(week, "day", data.scheduleOfWeek.emplace_back().day);
  ReadField(json, "triggerTime", data.triggerTime);
  ReadField(json, "rating", data.rating);
  ReadField(json, "isChildrens", data.isChildrens);
  ReadField(json, "adsAlias", data.adsAlias);
  ReadField(json, "adsContent", data.adsContent);
  ReadField(json, "languages", data.languages);
  ReadField(json, "localTitle", data.localTitle);
  ReadField(json, "localMessage", data.localMessage);
  return data;
}

// Takes its arguments by value, because the routine outlives the call that starts it. The callback
// also runs when the URL is empty, the device is offline or the request fails; it then gets an
// empty text.
Routine PopularityData::DownloadData(std::string url, Handler<std::string> callback) {
  std::string text;
  if (!url.empty() && Device::IsOnline()) {
    const WebRequest request = WebRequest::Get(url);
    while (!request.IsDone()) co_await NextFrame();
    if (request.Succeeded()) {
      text = request.Body();
    } else {
      Log::Warning("PopularityData: data download error: {}. URL:{}", request.Error(), url);
    }
  }
  callback(text);
}

}  // namespace Daxo::PopularNotify
