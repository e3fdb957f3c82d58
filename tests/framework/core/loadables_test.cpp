/*
 * Runs loadable jobs through scene transitions: the cover goes up, queued jobs run one after
 * another, the scene changes and the cover lifts. A Job counts its starts and works until a test
 * lets it end, so a stage can be held and looked at. Tests then end, fail, abort, remove or cut
 * off jobs and check that the transition still finishes. Others check the status line, and the
 * last two check text functions that need no scene.
 */
#include <algorithm>

#include "framework/core/bare_app.h"
#include "framework/core/loadables/loadable_async_operation.h"
#include "framework/core/loadables/loadable_object.h"
#include "framework/core/status/service_message.h"
#include "platform/ui/visuals/label.h"

namespace {

using namespace Daxo;
using testing::ElementsAre;
using testing::HasSubstr;

// Works until it is told to end.
struct Job : LoadableObject {
  explicit Job(std::string name, std::int64_t bytes = 0) : LoadableObject(std::move(name)) { content_length = bytes; }
  float progress() const override { return share; }
  Routine GetInstruction() override {
    // Counts runs of the body, so 0 proves that a job may have been queued but did not start.
    ++starts;
    while (!mayEnd) co_await NextFrame();
    if (fails) throw std::runtime_error("broken job");
  }
  float share = 0;
  int starts = 0;
  bool mayEnd = false;
  bool fails = false;
};

class LoadablesTest : public BareApp {
 protected:
  void SetUp() override { Boot(); }

  static std::string StatusLine() {
    const Node* line = Stage::Find("ServiceMessage");
    return line && line->IsActive() ? line->GetBelow<ui::Label>()->text : "";
  }

  const std::shared_ptr<Job> first = std::make_shared<Job>("first");
  const std::shared_ptr<Job> second = std::make_shared<Job>("second", 2048);
};

TEST_F(LoadablesTest, JobsRunInTurnBehindTheCoverWithSmoothProgress) {
  // Shares its name with first, so it must be neither run nor counted in the progress.
  const auto twin = std::make_shared<Job>("first");
  for (const auto& job : {first, twin, second}) job->LoadForNextScene();
  float shown = 0;
  Loader::OnLoadProgressChange() += [&](float share) { shown = share; };
  Loader::SwitchToScene("A");
  Wait(1);
  first->share = 0.8f;
  Step(6);
  // The reported share climbs smoothly and is at 0.1 after 6 steps. It comes to rest at 0.8 / 2 =
  // 0.4, since two jobs count.
  EXPECT_NEAR(shown, 0.1f, 0.001f);
  Wait(1);
  EXPECT_FLOAT_EQ(shown, 0.4f);
  EXPECT_EQ(second->starts, 0);
  EXPECT_EQ(StatusLine(), "");

  first->mayEnd = true;
  second->share = 0.75f;
  Wait(1);
  // The share is (1 + 0.75) / 2 = 0.875. The status line shows 0.75 * 2048 = 1536 bytes as 1.5 of
  // 2 Kb; first had no content length and so no line.
  EXPECT_FLOAT_EQ(shown, 0.875f);
  EXPECT_EQ(StatusLine(), "1.5/2 Kb  Please wait, the update is downloading.");
  EXPECT_EQ(Scene(), "MainMenu");

  second->mayEnd = true;
  Settle();
  EXPECT_EQ(Scene(), "A");
  EXPECT_EQ(StatusLine(), "");
  EXPECT_EQ(twin->starts, 0);
  first->LoadForNextScene();
  EXPECT_THAT(journal.Errors(), ElementsAre(HasSubstr("LoadableObject already loaded")));
}

TEST_F(LoadablesTest, OnlyALoadThatLastsShowsTheLoadingWidgets) {
  const auto widgetsShown = [] {
    const auto& widgets = Stage::Find("FadeScreen")->Children();
    return std::ranges::any_of(widgets, [](const Node* widget) { return widget->IsActive(); });
  };
  first->mayEnd = true;
  first->LoadForNextScene();
  Loader::SwitchToScene("A");
  bool shown = false;
  ASSERT_TRUE(WaitUntil([&] {
    // Sampled on each poll, because widgets that had flashed up would be hidden again by the end.
    shown |= widgetsShown();
    return !Loader::IsLoadingLevel() && Cover() == 0;
  }));
  EXPECT_FALSE(shown);

  second->LoadForNextScene();
  Loader::SwitchToScene("B");
  ASSERT_TRUE(WaitUntil([] { return Cover() == 1; }));
  Wait(0.25);
  EXPECT_FALSE(widgetsShown());
  Wait(0.1);
  EXPECT_TRUE(widgetsShown());
  second->mayEnd = true;
  Settle();
  EXPECT_FALSE(widgetsShown());
  EXPECT_EQ(Scene(), "B");
}

TEST_F(LoadablesTest, FailingJobsDoNotHoldTheCover) {
  // second fails as soon as it runs, first only when released below, so the cover has to hold
  // until then. A failed job counts as done and is not started again.
  first->fails = second->fails = second->mayEnd = true;
  first->LoadOnZeroScene();
  second->LoadForNextScene();
  Loader::SimulateTransition(nullptr, nullptr);
  Wait(2);
  EXPECT_EQ(Cover(), 1);
  first->mayEnd = true;
  Settle();
  EXPECT_EQ(first->starts, 1);
  EXPECT_TRUE(first->isDone() && second->isDone());
  EXPECT_EQ(journal.Count("error", "SceneResourcesLoader"), 2);
}

TEST_F(LoadablesTest, JobCutOffByCompleteDoesNotHoldTheNextTransition) {
  second->LoadForNextScene();
  const auto transition = Loader::SwitchToScene("A");
  Wait(1);
  ASSERT_NE(StatusLine(), "");
  // Ends the transition while second is still running. That job cannot finish by itself, so the
  // switch to B would hang if it were still waited for.
  transition->Complete();
  EXPECT_EQ(StatusLine(), "");
  GoTo("B");
  EXPECT_EQ(Scene(), "B");
}

TEST_F(LoadablesTest, AbortedAndRemovedJobsAreNotWaitedFor) {
  first->LoadOnZeroScene();
  second->LoadForNextScene();
  Loader::SwitchToScene("A");
  Wait(1);
  // second is still waiting for its turn while first is running, so these two calls cover a queued
  // job and one in progress.
  Loader::RemoveLoadable(second.get());
  LoadableObject::AbortLoad("first");
  Settle();
  EXPECT_EQ(second->starts, 0);

  // After the abort the name is free again: the first new job starts inside LoadAsync(), and the
  // next one of that name does not start beside it.
  const auto again = std::make_shared<Job>("first");
  const auto twin = std::make_shared<Job>("first");
  again->LoadAsync();
  twin->LoadAsync();
  EXPECT_EQ(again->starts, 1);
  EXPECT_EQ(twin->starts, 0);
}

TEST_F(LoadablesTest, BoundJobWaitsForASwitchToItsScene) {
  first->mayEnd = second->mayEnd = true;
  first->SetNecessaryFor({"B"});
  // Clearing undoes the binding, so this job stays out of both switches.
  second->SetNecessaryFor({}).ClearNecessaryAll();
  GoTo("A");
  EXPECT_EQ(first->starts, 0);
  GoTo("B");
  EXPECT_EQ(first->starts, 1);
  EXPECT_EQ(second->starts, 0);

  Loader::SwitchToScene("A");
  second->SetNecessaryFor({"A"});
  EXPECT_EQ(Loader::FindLoadable<Job>(), second);
  Settle();
  EXPECT_FALSE(Loader::FindOffer<Job>());
}

TEST_F(LoadablesTest, StageOperationsCallBackOnceAndCanBeQueued) {
  int calls = 0;
  // Adds the operation's own done flag, so a call before completion would not raise the count.
  const LoadableAsyncOperation::Callback count = [&](LoadableAsyncOperation::Operation done) { calls += done->done; };
  const auto operation = Stage::LoadGradually("A", Stage::Mode::Beside);
  LoadableExtensions::OnComplete(operation, count)->LoadForNextScene();
  EXPECT_TRUE(Loader::IsResourcesAreWaiting());
  Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Loader::IsResourcesAreWaiting());

  // The operation has already finished, so the callback runs before OnComplete() returns.
  const auto aroundNothing = LoadableExtensions::OnComplete(operation, count);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(aroundNothing->isDone());
  EXPECT_EQ(aroundNothing->progress(), 1);
  EXPECT_THROW(LoadableExtensions::OnComplete(operation, nullptr), std::invalid_argument);
}

TEST_F(LoadablesTest, NewStatusTextCancelsAPendingHide) {
  ServiceMessage::Show("one", 2);
  Wait(1);
  // Comes one second before the first text was due to go. At the check below three seconds have
  // passed since that text, so its hide was dropped.
  ServiceMessage::Show("two").SetPosition(ServiceMessage::Anchor::LowerRight);
  Wait(2);
  EXPECT_EQ(StatusLine(), "two");
  EXPECT_EQ(ui::BoxOf(*Stage::Find("ServiceMessage")).Pivot(), (Vec2{1, 0}));
  ServiceMessage::Hide(1);
  Wait(0.9);
  EXPECT_EQ(StatusLine(), "two");
  Wait(0.2);
  EXPECT_EQ(StatusLine(), "");
}

TEST(ServiceMessageTest, WithoutItsTemplateItOnlyLogs) {
  Harness harness;
  // The chain must go on with no status line to act on, and one error stands for all these calls
  // together.
  ServiceMessage::Show("text", 1).SetPosition(ServiceMessage::Anchor::UpperLeft).SetMessage("other").HideDelay(1);
  ServiceMessage::Hide();
  EXPECT_THAT(harness.journal.Errors(), ElementsAre(HasSubstr("Prefab not found to path ServiceMessage")));
}

TEST(LoadableObjectTest, WritesAmountsInTheUnitOfTheTotal) {
  EXPECT_EQ(LoadableObject::BytesToString(0, 0), "0/0 b");
  EXPECT_EQ(LoadableObject::BytesToString(512, 1023), "512/1023 b");
  // The total picks the unit and the amount follows it: 128 / 1024 = 0.125 is written as 0.12. Gb
  // is the largest unit used here, so 2^41 bytes read 2048.
  EXPECT_EQ(LoadableObject::BytesToString(128, 1024), "0.12/1 Kb");
  EXPECT_EQ(LoadableObject::BytesToString(1'572'864, 10'485'760), "1.5/10 Mb");
  EXPECT_EQ(LoadableObject::BytesToString(1LL << 40, 1LL << 41), "1024/2048 Gb");
}

TEST(LoadableObjectTest, OnlyWellFormedSecureAddressesAreUrls) {
  // The job's name is what gets checked. A port, a path and a query are accepted; another scheme,
  // a missing host or a space is not.
  EXPECT_TRUE(Job("https://host:8/a/b?c=d").IsValidURL());
  for (const char* text : {"", "http://host/a", "https://", "https:///a", "https://host/a b", "LanguageText/Text"}) {
    EXPECT_FALSE(Job(text).IsValidURL()) << text;
  }
}

}  // namespace
