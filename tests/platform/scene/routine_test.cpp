/*
 * Checks coroutines run by a component: the frame in which each wait ends, what stops a routine
 * and where its errors go. The fixture's routines push the current frame number into a shared
 * list, which then tells when each part ran. A routine runs up to its first wait in frame 0,
 * before the harness takes a step.
 */
#include <gmock/gmock.h>

#include "platform/scene/clock.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;

class RoutineTest : public testing::Test {
 protected:
  Routine NoteAround(Wait wait) {
    frames.push_back(Clock::FrameNumber());
    co_await wait;
    frames.push_back(Clock::FrameNumber());
  }

  Routine FailLater() {
    co_await NextFrame();
    throw std::runtime_error("no spare");
  }

  Routine CatchThenFail() {
    try {
      co_await FailLater();
    } catch (const std::runtime_error&) {
      frames.push_back(Clock::FrameNumber());
    }
    co_await FailLater();
  }

  // Takes a pointer because the handle is assigned only once Run has returned, when the routine is
  // already at its first wait. The handle must stay alive until then.
  Routine StopItself(const RoutineHandle* self) {
    co_await NextFrame();
    self->Stop();
    co_await NoteAround(NextFrame());
  }

  std::vector<std::int64_t> frames;
  Harness harness;
  Component& owner = Stage::ActiveScene().Child("owner").Add<Component>();
};

TEST_F(RoutineTest, WaitsEndInTheRightFrame) {
  Clock::SetScale(0.5f);
  for (const Wait wait : {Seconds(0.5f), RealSeconds(0.5f), NextFrame(), EndOfFrame()}) owner.Run(NoteAround(wait));
  harness.Wait(2);
  // The list is in order of time, not in pairs. At 60 frames a second, half a real second ends in
  // frame 30; half a game second at half speed takes twice as long, until frame 60.
  EXPECT_THAT(frames, ElementsAre(0, 0, 0, 0, 1, 1, 30, 60));
  EXPECT_EQ(Stage::RoutineCount(), 0);
}

TEST_F(RoutineTest, StopsWhenItsNodeHidesButNotWhenItsOwnerIsDisabled) {
  const RoutineHandle handle = owner.Run(NoteAround(Seconds(1)));
  owner.SetEnabled(false);
  harness.Step();
  EXPECT_TRUE(handle.IsRunning());

  owner.GetNode().Hide().Show();
  harness.Wait(2);
  // Hiding has already stopped the routine and showing did not revive it; stopping once more is
  // harmless.
  handle.Stop();
  EXPECT_THAT(frames, ElementsAre(0));
}

TEST_F(RoutineTest, MayStopItselfAndThenRunsUpToItsNextWait) {
  RoutineHandle handle;
  handle = owner.Run(StopItself(&handle));
  harness.Step(5);
  EXPECT_THAT(frames, ElementsAre(1));
}

TEST_F(RoutineTest, ANestedFailureCanBeCaughtAndOtherwiseIsLogged) {
  const RoutineHandle handle = owner.Run(CatchThenFail());
  harness.Step(3);
  // The first failure, in frame 1, is caught by the awaiting routine and not logged. The second
  // comes a frame later, ends the routine and gives the single error.
  EXPECT_THAT(frames, ElementsAre(1));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(harness.journal.Count("error", "no spare"), 1);
}

}  // namespace
