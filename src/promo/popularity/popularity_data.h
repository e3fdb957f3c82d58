#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handler.h"
#include "platform/scene/routine.h"

namespace Daxo::PopularNotify {

struct WeekByCount {
  std::vector<std::uint8_t> day;
};

// The publisher's ranking of its apps. The lists come from a server, so none can be trusted to match another's length.
struct PopularityData {
  // Throws for a text that is malformed or wrongly typed.
  static PopularityData Parse(std::string_view text);
  // Calls back with an empty text when there is no address, no network or no reply.
  static Routine DownloadData(std::string url, Handler<std::string> callback);

  int version = 0;
  int delayUpdateDays = 0;
  std::vector<WeekByCount> scheduleOfWeek;
  std::vector<int> triggerTime;
  std::optional<std::vector<std::string>> rating;
  // For each rated app, how many cards its chest shows; 0 when it is not for children.
  std::vector<std::uint8_t> isChildrens;
  // The advertised apps as positions in the rating, from 1, and the addresses of their icons.
  std::optional<std::vector<int>> adsAlias;
  std::vector<std::string> adsContent;
  std::vector<std::string> languages;
  std::vector<std::string> localTitle;
  std::vector<std::string> localMessage;
};

}  // namespace Daxo::PopularNotify
