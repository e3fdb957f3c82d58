/*
 * Checks the services that exist once in a game: agents kept in the service container, start-up
 * methods, and the listeners for app events and orientation. A test builds nodes or subscribes
 * handlers on a fresh Harness, steps frames so that waking, loading and destruction take effect,
 * then compares the outcome and the journal.
 */
#include "framework/basement/agents/application_event_agent.h"
#include "framework/basement/agents/awake_static.h"
#include "framework/basement/agents/orientation_monitor.h"
#include "platform/core/log.h"
#include "platform/scene/app.h"
#include "platform/storage/prefs.h"
#include "support/harness.h"

namespace Daxo {

// The using declarations open these base class members to the tests. The agent is static, so one
// reference serves all nodes that carry the component.
class SampleAgent final : public AgentObject<SampleAgent> {
 public:
  using AgentObject::agent;
  using AgentObject::CheckAgent;
  using AgentObject::CheckUIAgent;
};

namespace {

using testing::ElementsAre;

struct Agents : testing::Test {
  Harness game;
};

TEST_F(Agents, TheFirstToWakeIsTheAgentAndALatecomerLosesOnlyItsComponent) {
  const Ref<SampleAgent> first = Stage::ActiveScene().Child("First").Add<SampleAgent>();
  Node& second = Stage::ActiveScene().Child("Second");
  second.Add<SampleAgent>();
  game.Step();
  EXPECT_EQ(second.Get<SampleAgent>(), nullptr);
  EXPECT_EQ(SampleAgent::agent, first);
  // An agent exists already, so the unknown template is not looked up and no error is logged.
  EXPECT_TRUE(SampleAgent::CheckAgent("NoSuchTemplate"));
  EXPECT_THAT(game.journal.Errors(), ElementsAre());
}

TEST_F(Agents, SurviveASceneLoadAndComeBackWithAFreshContainer) {
  const Ref<SampleAgent> made = SampleAgent::CheckAgent();
  Stage::RegisterScene("Next", [](Node&) {});
  Stage::Load("Next");
  game.Step();
  EXPECT_EQ(made, &SampleAgent::CheckAgent());

  ServiceContainer::gameObject().Destroy();
  game.Step();
  // The reference empties itself when its component is destroyed with the container. The next
  // CheckAgent builds both again.
  EXPECT_FALSE(made);
  EXPECT_EQ(SampleAgent::CheckAgent().GetNode().name, "ServiceContainer");
}

TEST_F(Agents, AreMadeFromATemplateThatMustExist) {
  EXPECT_FALSE(SampleAgent::CheckUIAgent("Sample"));
  EXPECT_THAT(game.journal.Errors(), ElementsAre("Daxo.SampleAgent: Prefab not found to path Sample"));

  Stage::RegisterTemplate("Sample", [](Node& node) { node.Add<SampleAgent>(); });
  // This child is older than the agent, so the agent can be in front only because of the flag
  // passed below.
  ServiceContainer::canvas().Child("Earlier");
  ASSERT_TRUE(SampleAgent::CheckUIAgent("Sample", true));
  EXPECT_EQ(ServiceContainer::canvas().Children().front(), &SampleAgent::agent->GetNode());
}

TEST_F(Agents, DestroyWaitsForItsDelayAndSparesTheContainer) {
  const Ref<Node> container = ServiceContainer::gameObject();
  const Ref<Node> other = Stage::ActiveScene().Child("Other");
  SampleAgent::Destroy(*container);
  SampleAgent::Destroy(*other, 2);
  // 1.9 seconds fall short of the delay of 2, and the next 0.2 pass it. The container is refused
  // with an error instead.
  game.Wait(1.9);
  EXPECT_TRUE(other);
  game.Wait(0.2);
  EXPECT_FALSE(other);
  EXPECT_TRUE(container);
  EXPECT_THAT(game.journal.Errors(), ElementsAre("It is impossible to destroy a service container!"));
}

TEST_F(Agents, StartUpGoesOnPastASkippedOrFailedMethod) {
  const AwakeStaticAttribute methods[] = {
      {[] {
        AwakeStatic::Done();
        Log::Debug("guarded");
      }},
      {[] { throw std::runtime_error("broken"); }},
      {[] { AwakeStatic::SetEnabled(false); }, true},
      {[] { Log::Debug("last"); }},
  };
  AwakeStatic::Run(methods, false);
  AwakeStatic::Run(methods, true);
  AwakeStatic::Run(methods, false);
  EXPECT_THAT(game.journal.Texts("debug"), ElementsAre("guarded", "last", "by Daxo Settings.", "last"));
  // Both "broken" and "last" appear twice, so an exception neither leaves Run nor keeps the later
  // methods from running. The method that calls Done logs only once over the three runs.
  EXPECT_EQ(game.journal.Count("error", "broken"), 2);
}

TEST_F(Agents, AppEventsReachSubscribersEvenPastOneThatThrows) {
  std::string heard;
  const Handler<bool> onPause = [&](bool paused) { heard += paused ? "pause " : "resume "; };
  ApplicationEventAgent::OnPause() -= onPause;
  // Removing a handler must not create the container as a side effect.
  EXPECT_EQ(Stage::Find("ServiceContainer"), nullptr);

  ApplicationEventAgent::OnPause() += onPause;
  ApplicationEventAgent::OnFocus() += [&](bool focused) { heard += focused ? "focus " : "blur "; };
  ApplicationEventAgent::OnQuit() += [] { throw std::runtime_error("broken"); };
  ApplicationEventAgent::OnQuit() += [] { Prefs::SetInt("Farewell", 1); };
  App::SetPaused(true);
  App::SetFocused(false);
  ApplicationEventAgent::OnPause() -= onPause;
  App::SetPaused(false);
  // Relaunching quits the running game first. The handler that throws must not keep the next one
  // from saving its pref, which outlasts the relaunch.
  game.Relaunch();
  EXPECT_EQ(heard, "pause blur ");
  EXPECT_EQ(Prefs::GetInt("Farewell"), 1);
}

TEST_F(Agents, OrientationIsFollowedOnlyForListenersOnAScreenThatTurns) {
  int flips = 0;
  const Action count = [&] { ++flips; };
  const auto resize = [&](int width, int height) {
    game.Resize(width, height);
    game.Step(2);
  };
  game.SetDevice("autorotates", false);
  OrientationMonitor::OnOrientationChanged() += count;
  EXPECT_TRUE(OrientationMonitor::IsLandscape());
  resize(600, 800);
  EXPECT_TRUE(OrientationMonitor::IsLandscape());

  game.SetDevice("autorotates", true);
  OrientationMonitor::OnOrientationChanged() += count;
  resize(500, 800);
  EXPECT_FALSE(OrientationMonitor::IsLandscape());
  OrientationMonitor::OnOrientationChanged() -= count;
  resize(800, 500);
  // The handler was added twice but is called once for the turn to 500 by 800, and not for the
  // turn back, which comes after its removal.
  EXPECT_EQ(flips, 1);
}

}  // namespace
}  // namespace Daxo
