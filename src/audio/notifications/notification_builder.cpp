/*
 * Turns a scene's localized notification into one scheduled for the next day. Waking starts a
 * three-second wait, after which the text is chosen, the time worked out and the builder sent. A
 * marker in the preferences stops a repeating one from being scheduled again.
 */
#include "audio/notifications/notification_builder.h"

#include "framework/basement/events/coroutine_handler.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"

namespace Daxo {

void NotificationBuilder::OnWake() {
  if (!awakeBuild) return;
  constexpr float kDelay = 3;
  // It takes copies along, since the scene may be left before the time is up.
  const Action build = [self = Ref(this), info = info, texts = localizedText, marker = prefsIndicatorName] {
    // A live component uses its current fields, so changes made during the wait still count.
    self ? self->Build() : Schedule(info, texts, marker);
  };
  CoroutineHandler::Start(CoroutineHandler::Wait(kDelay, build));
}

const NotificationBuilder::LocalizedNotify* NotificationBuilder::Select(const std::vector<LocalizedNotify>& texts,
                                                                        const std::string& lang) {
  for (const std::string& wanted : {lang, std::string("English")}) {
    const auto found = std::ranges::find(texts, wanted, &LocalizedNotify::lang);
    if (found != texts.end()) return &*found;
  }
  return texts.empty() ? nullptr : &texts.front();
}

void NotificationBuilder::Schedule(NativeNotifications::Builder notification, const std::vector<LocalizedNotify>& texts,
                                   const std::string& marker) {
  // A one-time notification ignores the marker and is scheduled at each call.
  const bool oncePerInstall = notification.repeatRate != 0 && !marker.empty();
  if (oncePerInstall && Prefs::Has(marker)) return;
  const LocalizedNotify* text = Select(texts, Device::Language());
  if (!text) return Log::Error("NotificationBuilder: localized text for not found.");

  const LocalTime today = WallClock::ToLocal(WallClock::Now());
  const int minutes = static_cast<int>(notification.targetTime);
  // Minutes become a clock time: 1230 gives 20:30 tomorrow. TargetTime then overwrites the minutes
  // with milliseconds, in this copy only.
  notification.TargetTime({today.year, today.month, today.day + 1, minutes / 60, minutes % 60});
  notification.title = text->title;
  notification.message = text->message;
  // Marked only after success, so a failed attempt can be repeated.
  if (notification.Build() && oncePerInstall) Prefs::SetText(marker, "1");
}

}  // namespace Daxo
