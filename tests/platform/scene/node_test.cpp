/*
 * Checks the life of nodes and components: the order of callbacks, delayed destruction, errors,
 * fixed steps, placement and the change of scenes. Probe writes its callbacks into a list owned by
 * the fixture, as the node's name and a word, and the tests step the harness and compare that
 * list. Frames and fixed steps leave no entry; they run a hook or raise a counter instead.
 */
#include <gmock/gmock.h>

#include "platform/scene/clock.h"
#include "platform/scene/frame.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Holds the list by reference, so the list must outlive the probe, including its last "destroyed"
// entry.
class Probe : public Component {
 public:
  explicit Probe(Calls& calls) : calls_(calls) {}
  Action onWake;
  Action onFrame;
  int fixedSteps = 0;

 protected:
  void OnWake() override {
    // Noted before the hook runs, so the entry precedes whatever the hook sets off.
    Note("wake");
    onWake();
  }
  void OnEnabled() override { Note("on"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFixedStep() override { ++fixedSteps; }
  void OnFrame() override { onFrame(); }
  void OnDisabled() override { Note("off"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnAppPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
  void OnAppQuit() override { Note("quit"); }

 private:
  void Note(const char* what) { calls_.push_back(GetNode().name + " " + what); }
  Calls& calls_;
};

class NodeTest : public testing::Test {
 protected:
  // Leaves the list empty, so the next comparison sees only what happened since.
  Calls TakeCalls() { return std::exchange(calls, {}); }
  Probe& AddProbe(const char* name) { return Stage::ActiveScene().Child(name).Add<Probe>(calls); }

  // Declared before the harness and so destroyed after it: probes that are torn down with the
  // harness can still write here.
  Calls calls;
  Harness harness;
};

TEST_F(NodeTest, ABuiltTreeWakesWholeBeforeAnythingRuns) {
  Node& top = Stage::ActiveScene().Spawn("a", [&](Node& a) {
    Node& b = a.Child("b");
    b.Add<Probe>(calls);
    Node& c = a.Child("c");
    c.Add<Probe>(calls);
    // The probe on "a" is added last yet wakes first, since parents go before children. It hides
    // "c" before that node's turn, so "c" never appears in the list.
    a.Add<Probe>(calls).onWake = [&c] { c.Hide(); };
    EXPECT_TRUE(calls.empty());
  });
  harness.Step(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("a wake", "b wake", "a on", "b on", "a first", "b first"));

  // Hiding and showing turns the tree off and on again, but "first" does not come a second time.
  top.Hide().Show();
  harness.Step();
  harness.Suspend();
  harness.Relaunch();
  EXPECT_THAT(TakeCalls(), ElementsAre("a off", "b off", "a on", "b on", "a paused", "b paused", "a quit", "b quit",
                                       "a off", "b off", "a destroyed", "b destroyed"));
}

TEST_F(NodeTest, DestructionWaitsForTheEndOfTheFrame) {
  const Ref<Probe> victim = AddProbe("victim");
  const Ref<Probe> lone = AddProbe("lone");
  const Ref<Node> loneNode = lone->GetNode();
  victim->onFrame = [&] {
    // Destroying twice does no harm, and the node lives on until the frame ends: the hook of
    // "lone", which runs later in the same frame, still finds it.
    victim->GetNode().Destroy();
    victim->GetNode().Destroy();
    lone->DestroyComponent();
  };
  lone->onFrame = [&] { EXPECT_TRUE(victim); };

  harness.Step(2);

  EXPECT_FALSE(victim);
  EXPECT_FALSE(lone);
  // Only the component was destroyed here, so its node remains and merely has no Probe any more.
  EXPECT_EQ(loneNode->Get<Probe>(), nullptr);
  EXPECT_EQ(Stage::NodeCount(), 1);
}

TEST_F(NodeTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
  int frames = 0;
  AddProbe("bad").onFrame = [] { throw std::runtime_error("flat tyre"); };
  AddProbe("good").onFrame = [&] { ++frames; };
  harness.Step(2);
  EXPECT_EQ(frames, 2);
  // Two errors in two frames: a component that throws is not switched off, nor does it hold up the
  // ones after it.
  EXPECT_EQ(harness.journal.Count("error", "flat tyre"), 2);
}

TEST_F(NodeTest, FixedStepsFollowGameTimeAndALongFrameIsClamped) {
  const Probe& probe = AddProbe("probe");
  Clock::SetScale(0.5f);
  // 2.02 real seconds at half speed are 1.01 of game time, which holds 50 whole steps of 0.02. The
  // odd half step keeps rounding from changing the count.
  harness.Wait(2.02);
  EXPECT_EQ(probe.fixedSteps, 50);
  // The clock stood near 2.02, so staying under 3 means this hour-long frame counted for less than
  // a second.
  Frame::Run(3600);
  EXPECT_LT(Clock::RealNow(), 3);
}

TEST_F(NodeTest, PlacementSurvivesMirroredAndTurnedParents) {
  Node& parent = Stage::ActiveScene().Child("parent", {10, 0, 1}).SetScale({-2, 2}).SetLocalAngle(90);
  Node& child = parent.Child("child", {1, 0, 2}).SetLocalAngle(-30);
  // The child's (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved by 10 to
  // (10, -2). Depths are simply added: 1 + 2 = 3.
  EXPECT_TRUE(Near(child.Position(), {10, -2, 3}));
  EXPECT_EQ(child.LocalAngle(), 330);
  // The mirrored parent reverses the child's turn: 90 - (-30) = 120.
  EXPECT_EQ(child.Angle(), 120);

  child.SetPosition({4, 5, 6});
  child.SetParent(Stage::ActiveScene(), Node::Keep::World);
  EXPECT_TRUE(Near(child.LocalPosition(), {4, 5, 6}));
  EXPECT_EQ(child.LocalAngle(), 120);
  EXPECT_EQ(child.Scale(), (Vec2{-2, 2}));
}

TEST_F(NodeTest, ScenesReplaceEachOtherButNotWhatIsPersistent) {
  for (const char* name : {"one", "two", "side"}) {
    Stage::RegisterScene(name, [this](Node& root) { root.Child("in " + root.name).Add<Probe>(calls); });
  }
  Stage::ActiveSceneChanged() +=
      [&](const std::string& from, const std::string& to) { calls.push_back(from + ">" + to); };
  const Ref<Node> kept = Stage::Persistent().Child("kept");
  EXPECT_EQ(Stage::Load("missing"), nullptr);

  Stage::Load("one");
  Stage::Load("side", Stage::Mode::Beside);
  harness.Step();
  // A change of active scene is announced after the new scene has woken, with an empty name when
  // there was none before. Loading beside announces nothing, as "one" stays active.
  EXPECT_THAT(TakeCalls(), ElementsAre("in one wake", "in one on", ">one", "in side wake", "in side on"));

  // Scene names match whatever their case. The load takes two steps, then replaces both "one" and
  // "side" but leaves the persistent node.
  const auto progress = Stage::LoadGradually("TWO");
  harness.Step();
  EXPECT_FALSE(progress->done);
  harness.Step();
  EXPECT_TRUE(progress->done);
  EXPECT_EQ(calls.back(), "one>two");
  EXPECT_EQ(Stage::FindScene("side"), nullptr);
  EXPECT_TRUE(kept);

  Stage::CreateEmptyScene("empty");
  Stage::Unload("two");
  harness.Step();
  EXPECT_EQ(calls.back(), "two>empty");
}

}  // namespace
