/*
 * Checks the ways to call code later or for many listeners: SafeEvent, the NextFrameCall queue,
 * and delayed or repeating calls. Handlers made by Note add a letter to heard, so the final string
 * shows which ran and in what order, while Fail stands for a handler that throws. The harness
 * moves frames and time on, and its journal shows the errors that were caught.
 */
#include <thread>

#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/events/delayed_call_handler.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/events/safe_event.h"
#include "platform/scene/clock.h"
#include "support/harness.h"

namespace Daxo {
namespace {

using testing::ElementsAre;

void Fail() { throw std::runtime_error("broken"); }

struct Events : testing::Test {
  Action Note(char letter) {
    return [this, letter] { heard += letter; };
  }

  std::string heard;
  Harness game;
};

TEST_F(Events, ASafeEventSkipsAHandlerRemovedOnTheWayAndRunsTheRest) {
  SafeEvent<> event;
  const Action b = Note('b');
  const Action c = Note('c');
  // Declared before it is assigned, because the lambda refers to the variable in order to remove
  // itself.
  Action once;
  once = [&] {
    heard += 'a';
    event -= once;
    event -= b;
    event += Note('d');
  };
  for (const Action& handler : {once, b, c, c, Action()}) event += handler;
  // The second c and the empty action are ignored.
  EXPECT_EQ(event.Count(), 3);
  event.Invoke();
  event.Invoke();
  // The first call gives "ac": b is removed before its turn, and d, added on the way, waits. The
  // second gives "cd".
  EXPECT_EQ(heard, "accd");
}

TEST_F(Events, ASafeEventDropsAFailingHandlerAndLogsItOnlyInDebugBuilds) {
  SafeEvent<> event;
  event += Note('a');
  for (const bool debug : {false, true}) {
    game.SetDevice("debug_build", debug);
    event += &Fail;
    event.Invoke();
    EXPECT_EQ(event.Count(), 1);
  }
  EXPECT_THAT(game.journal.Errors(), ElementsAre("SafeEvent runtime_error - broken"));
}

TEST_F(Events, InvokeAndClearKeepsOnlyWhatWasAddedMeanwhile) {
  SafeEvent<> event;
  event += [&] { event += Note('b'); };
  event += &Fail;
  event += Note('a');
  for (int i = 0; i < 3; ++i) {
    event.InvokeAndClear();
    heard += '|';
  }
  // The first round runs a and only queues b, the second runs b, and the third finds nothing.
  EXPECT_EQ(heard, "a|b||");
  EXPECT_EQ(game.journal.Count("error", "SafeEvent"), 1);
}

TEST_F(Events, TheQueueRunsInOrderAndKeepsLateActionsForTheNextFrame) {
  const Action once = Note('o');
  NextFrameCall::Add([&] {
    // The batch being run has already left the queue, so a call still waiting its turn in it is
    // not found and can be queued again for the next frame.
    EXPECT_FALSE(NextFrameCall::Contains(once));
    NextFrameCall::AddOneTimeCall(once);
  });
  NextFrameCall::AddOneTimeCall(once);
  NextFrameCall::Add(&Fail);
  NextFrameCall::Add(nullptr);
  NextFrameCall::Add(Note('a'));
  NextFrameCall::AddOneTimeCall(once);
  game.Step();
  EXPECT_EQ(heard, "oa");
  game.Step(2);
  EXPECT_EQ(heard, "oao");
  EXPECT_THAT(game.journal.Errors(),
              ElementsAre("NextFrameCall Add empty Action", "NextFramecall runtime_error - broken"));
}

TEST_F(Events, TheQueueTakesActionsFromSeveralThreadsWhileFramesRun) {
  constexpr int kThreads = 4;
  constexpr int kEach = 2000;
  // Called on the main thread before the others start, since actions from other threads wait until
  // that thread has made the agent.
  NextFrameCall::SavePrefs();
  std::vector<int> done(kThreads);
  int faults = 0;
  const auto frames = std::this_thread::get_id();
  {
    // The threads join at the end of this block, so the Step after it finds all remaining actions
    // queued.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&, thread] {
        for (int n = 0; n < kEach; ++n) {
          // The counters need no lock as long as the actions run on the frame thread. A fault is
          // counted when one runs elsewhere or out of its thread's order.
          NextFrameCall::Add([&, thread, n] { faults += done[thread]++ != n || std::this_thread::get_id() != frames; });
        }
      });
    }
    game.Step(200);
  }
  game.Step();
  EXPECT_THAT(done, testing::Each(kEach));
  EXPECT_EQ(faults, 0);
}

TEST_F(Events, AnActionFromAnotherThreadWaitsUntilTheMainThreadHasMadeTheAgent) {
  std::jthread([&] { NextFrameCall::Add(Note('a')); }).join();
  game.Step();
  EXPECT_EQ(heard, "");
  EXPECT_EQ(game.journal.Count("error", "NextFrameCall "), 1);
  NextFrameCall::Add(Note('b'));
  game.Step();
  EXPECT_EQ(heard, "ab");
}

TEST_F(Events, DelaysFollowGameTimeUnlessTheyAreReal) {
  game.Step();
  EXPECT_FALSE(DelayedCallHandler::Invoke(Note('q'), 0).IsRunning());
  DelayedCallHandler::Invoke(Note('g'), 1);
  DelayedCallHandler::DelayedCall(Note('d'), 1.5f);
  const RoutineHandle ticking = DelayedCallHandler::InvokeRepeating(Note('r'), 1, true);
  Clock::SetScale(0);
  game.Wait(2.1);
  // With the game clock stopped, only real-time calls go on: r at 1, d at 1.5 and r at 2. The g
  // waits until the scale is 1 again.
  EXPECT_EQ(heard, "qrdr");
  CoroutineHandler::Stop(ticking);
  Clock::SetScale(1);
  game.Wait(3);
  EXPECT_EQ(heard, "qrdrg");
}

TEST_F(Events, OnlyUndestroyableDelaysOutliveTheirScene) {
  Stage::RegisterScene("Next", [](Node&) {});
  DelayedCallHandler::Invoke(Note('x'), 1);
  CoroutineHandler::Start(Seconds(1), Note('y'));
  DelayedCallHandler::Invoke(Note('a'), 1, false, true);
  DelayedCallHandler::DelayedCall(Note('b'), 1);
  Stage::Load("Next");
  game.Step();
  DelayedCallHandler::Invoke(Note('z'), 1);
  CoroutineHandler::StopAllOnScene();
  DelayedCallHandler::Invoke(Note('c'), 1);
  game.Wait(2);
  // x and y are lost with the first scene and z is stopped by StopAllOnScene, which spares a and b
  // and does not affect c, started after it.
  EXPECT_EQ(heard, "abc");
}

TEST_F(Events, RepeatingGoesOnPastFailuresAndEndsWithItsTarget) {
  EXPECT_THROW(DelayedCallHandler::Invoke(nullptr, 1), std::invalid_argument);
  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(&Fail, 0), std::invalid_argument);

  Node& target = Stage::ActiveScene().Child("Target");
  const RoutineHandle repeating = DelayedCallHandler::InvokeRepeating({&target, &Fail}, 1);
  game.Wait(2.5);
  target.Destroy();
  game.Wait(2);
  // Failures at 1 and 2 seconds are logged without ending the repetition. After 2.5 its target
  // node is gone, and the calls end with it.
  EXPECT_EQ(game.journal.Count("error", "CoroutineHandler runtime_error"), 2);
  EXPECT_FALSE(repeating.IsRunning());
}

}  // namespace
}  // namespace Daxo
