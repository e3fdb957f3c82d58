/*
 * Pins down how events treat their handlers and how per-launch state is set up. The event tests
 * raise an event and read what the listeners heard, covering removal, targets that have gone and
 * changes made during a dispatch. The last test uses a Harness to cross a relaunch.
 */
#include "platform/core/event.h"

#include <gmock/gmock.h>

#include "platform/core/per_launch.h"
#include "support/harness.h"

namespace {

struct Listener : Tracked {
  void Hear(int value) { heard.push_back(value); }
  void HearTwice(int value) { heard.push_back(value * 2); }
  std::vector<int> heard;
};

TEST(Event, RemovesByFunctionAndTarget) {
  Listener first;
  Listener second;
  Event<int> event;
  event += {&first, &Listener::Hear};
  event += {&first, &Listener::HearTwice};
  event += {&second, &Listener::Hear};

  // Both target and function must match: the first listener's HearTwice still turns 3 into 6, and
  // the second's Hear still gets 3.
  event -= {&first, &Listener::Hear};
  event(3);

  EXPECT_THAT(first.heard, testing::ElementsAre(6));
  EXPECT_THAT(second.heard, testing::ElementsAre(3));
}

TEST(Event, SkipsHandlersWhoseTargetIsGone) {
  Event<int> event;
  auto listener = std::make_unique<Listener>();
  const Ref<Listener> ref = listener.get();
  event += {ref, [](int) { ADD_FAILURE(); }};

  listener.reset();
  event(1);

  // An event whose one handler has lost its target counts as empty.
  EXPECT_FALSE(event);
  EXPECT_THROW(*ref, std::logic_error);
}

TEST(Event, HandlersMayChangeOrDestroyItDuringADispatch) {
  Listener removed;
  Listener added;
  Listener last;
  auto event = std::make_unique<Event<int>>();
  *event += [&](int) {
    *event -= {&removed, &Listener::Hear};
    *event += {&added, &Listener::Hear};
    // Destroys the event from inside its own dispatch. The handler that was already waiting its
    // turn must still run, while the removed one and the newly added one must not.
    event.reset();
  };
  *event += {&removed, &Listener::Hear};
  *event += {&last, &Listener::Hear};

  (*event)(1);

  EXPECT_TRUE(removed.heard.empty());
  EXPECT_TRUE(added.heard.empty());
  EXPECT_THAT(last.heard, testing::ElementsAre(1));
}

struct Counter {
  // Asks for the very state that is being set up, so the object has to be reachable before this
  // call ends. It then starts at 0 + 10.
  void OnFirstUse() { PerLaunch<Counter>().value += 10; }
  int value = 0;
};

TEST(PerLaunch, StateIsSetUpOnceAndStartsAfreshAfterARelaunch) {
  Harness harness;
  EXPECT_EQ(++PerLaunch<Counter>().value, 11);
  EXPECT_EQ(++PerLaunch<Counter>().value, 12);
  harness.Relaunch();
  // A fresh counter set up once gives 10; a kept one would still show 12.
  EXPECT_EQ(PerLaunch<Counter>().value, 10);
}

}  // namespace
