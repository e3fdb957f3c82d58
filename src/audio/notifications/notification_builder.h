#pragma once

#include <string>
#include <vector>

#include "audio/notifications/native_notifications.h"
#include "platform/scene/component.h"

namespace Daxo {

// Schedules a notification for tomorrow in the device's language, shortly after its scene starts.
class NotificationBuilder : public Component {
 public:
  struct LocalizedNotify {
    std::string lang;  // As Device::Language names it.
    std::string title;
    std::string message;
  };

  bool awakeBuild = true;
  std::string prefsIndicatorName;     // The preference that keeps a repeating notification to once an install.
  NativeNotifications::Builder info;  // Its targetTime is minutes after the next midnight.
  std::vector<LocalizedNotify> localizedText;

  void Build() const { Schedule(info, localizedText, prefsIndicatorName); }
  // Falls back to English and then to the first entry; null when there is none.
  const LocalizedNotify* SelectText(const std::string& lang) const { return Select(localizedText, lang); }

 private:
  void OnWake() override;

  static const LocalizedNotify* Select(const std::vector<LocalizedNotify>& texts, const std::string& lang);
  static void Schedule(NativeNotifications::Builder notification, const std::vector<LocalizedNotify>& texts,
                       const std::string& marker);
};

}  // namespace Daxo
