/*
 * Tests local notifications at two levels: the builder that hands a single notification to the
 * Android plugin, and the scene component that schedules a reminder by itself some seconds after
 * it appears. The journal records plugin calls with their arguments, so times and texts are
 * compared as the plugin received them.
 */
#include <gmock/gmock.h>

#include "audio/notifications/notification_builder.h"
#include "platform/device/notification_plugin.h"
#include "platform/storage/prefs.h"
#include "support/harness.h"

using Daxo::NotificationBuilder;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
namespace Notifications = Daxo::NativeNotifications;

namespace {

// The fields are filled while the node is being spawned, so they are in place when the component
// starts. The target time counts minutes of the day: 600 is ten o'clock.
NotificationBuilder& AddReminder(int64_t repeatRate) {
  Node& node = Stage::ActiveScene().Spawn("Reminder", [&](Node& reminder) {
    auto& builder = reminder.Add<NotificationBuilder>();
    builder.prefsIndicatorName = "reminded";
    builder.info.targetTime = 600;
    builder.info.repeatRate = repeatRate;
    builder.localizedText = {{"Russian", "Привет", "Заходи"}, {"English", "Hello", "Come and play"}};
  });
  return *node.Get<NotificationBuilder>();
}

}  // namespace

TEST(Notifications, ThePluginGetsTenArgumentsAndKeepsTheSchedule) {
  Harness app;
  Notifications::Builder builder("Title", "Text");
  // Without a target time nothing may reach the plugin; the exact list of its calls below would
  // show it.
  EXPECT_FALSE(builder.Build());
  EXPECT_THAT(app.journal.Errors(), ElementsAre(HasSubstr("without target time")));

  builder.channelName = "News";
  builder.visibleIcon = false;
  builder.url = "url";
  builder.DelaySeconds(10).OpenIntent("NotificationPushAds").StyleType(2).Background("sky").Build();
  // The time is passed in milliseconds, so a delay of 10 seconds adds 10,000. The channel name is
  // not among the ten arguments and goes ahead in a call of its own.
  const std::string call =
      fmt::format(R"(initNotificationToTime("Title", "Text", {}, 0, "NotificationPushAds", 1, 0, "url", 2, "sky"))",
                  WallClock::Now() + 10'000);
  EXPECT_THAT(app.journal.Texts("plugin"), ElementsAre(EndsWith(R"(setNotifyChannelName("News"))"), EndsWith(call)));

  app.Relaunch();
  EXPECT_THAT(Notifications::CallNative<std::string>("getAllSavedNotificationsString"), HasSubstr("Title"));
  // The schedule survives a relaunch, but an entry whose time has passed is no longer listed.
  app.PassDays(1);
  EXPECT_EQ(Notifications::CallNative<std::string>("getAllSavedNotificationsString"), "");
}

TEST(Notifications, TheLaunchIntentIsReadOnAndroidOnly) {
  Harness app;
  app.SetDevice("launch_intent", "NotificationPushAds");
  EXPECT_EQ(Notifications::GetLaunchIntent(), "NotificationPushAds");
  app.SetDevice("platform", "IOS");
  EXPECT_EQ(Notifications::GetLaunchIntent(), "");
  // The one call is from Android; on iOS the plugin is not asked at all.
  EXPECT_EQ(app.journal.Count("plugin"), 1);
}

TEST(Notifications, AReminderIsForTomorrowEvenWhenBuiltTwiceOrItsSceneIsGone) {
  Harness app;
  // There is no German text, so the English one is used although the Russian one stands first.
  app.SetDevice("language", "German");
  const LocalTime today = WallClock::ToLocal(WallClock::Now());
  // On the last day of a month this relies on FromLocal to carry the extra day over.
  const int64_t tomorrowAtTen = WallClock::FromLocal({today.year, today.month, today.day + 1, 10});
  NotificationBuilder& reminder = AddReminder(0);
  // Both direct calls go out at once and with the same time; the second must not move the reminder
  // a day further.
  reminder.Build();
  reminder.Build();
  reminder.GetNode().Destroy();
  const std::string arguments = fmt::format(R"(("Hello", "Come and play", {}, 0,)", tomorrowAtTen);
  app.Wait(2.9);
  EXPECT_EQ(app.journal.Count("plugin", arguments), 2);
  // The component's own build comes about 3 seconds after the start, here between 2.9 and 3.1,
  // even though its node is destroyed.
  app.Wait(0.2);
  EXPECT_EQ(app.journal.Count("plugin", arguments), 3);
}

TEST(Notifications, ARepeatingReminderIsMarkedOnlyOnceItIsScheduled) {
  Harness app;
  // Without texts the reminder fails before the plugin is involved, which accounts for the first
  // error.
  AddReminder(1).localizedText.clear();
  app.Wait(4);
  Plugins::SetCondition(NotificationPlugin::kName, Plugins::Condition::Missing);
  AddReminder(1);
  // Two reminders meet the missing plugin, but the error is logged once.
  AddReminder(1);
  app.Wait(4);
  EXPECT_THAT(app.journal.Errors(), ElementsAre(HasSubstr("localized text"), HasSubstr("class not found!")));
  // The mark must not be set by a failed attempt, or the reminder would be taken for scheduled and
  // never be tried again.
  EXPECT_FALSE(Prefs::Has("reminded"));

  for (int launch = 0; launch < 2; ++launch) {
    app.Relaunch();
    AddReminder(1);
    app.Wait(4);
    EXPECT_EQ(app.journal.Count("plugin", "initNotificationToTime"), 1);
  }
}
