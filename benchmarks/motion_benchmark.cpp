/*
 * Times whole frames of the harness under two loads: many small components with tweens, and
 * animated rigs that carry particle emitters. Each scene is built before the loop, so only the
 * steps are timed.
 */
#include <benchmark/benchmark.h>

#include "platform/motion/particles.h"
#include "platform/motion/rig.h"
#include "platform/motion/tweens.h"
#include "support/harness.h"

namespace {

class Spinner : public Component {
  void OnFrame() override { GetNode().SetLocalAngle(GetNode().LocalAngle() + 1); }
};

// Picks one of three kinds of tween by the remainder: numbers 1, 2, 3 and 4 give a scale, a local
// move, a move and a scale again.
void StartEndlessTween(Node& node, int number) {
  const Tween tween = number % 3 == 0   ? Tweens::Move(node, {5, 3}, 1)
                      : number % 3 == 1 ? Tweens::Scale(node, 2, 0.5f)
                                        : Tweens::MoveLocalX(node, 4, 2);
  tween.Yoyo();
}

// The budget is 0.2 ms.
void FrameOf500NodesAnd200Tweens(benchmark::State& state) {
  Harness harness;
  // Each group has a parent and nine children, which makes 500 nodes, and four of those children
  // tween, which makes 200 tweens.
  for (int group = 0; group < 50; ++group) {
    Node& parent = Stage::ActiveScene().Child("Group", {1, 1});
    parent.Add<Spinner>();
    for (int i = 0; i < 9; ++i) {
      Node& child = parent.Child("Child");
      child.Add<Spinner>();
      if (i < 4) StartEndlessTween(child, group + i);
    }
  }
  for (auto _ : state) harness.Step();
  // Shows beside the time how many tweens were still alive at the end.
  state.counters["tweens"] = Tweens::LiveCount();
}
BENCHMARK(FrameOf500NodesAnd200Tweens)->Unit(benchmark::kMillisecond);

void FrameOf12RigsAnd1200Particles(benchmark::State& state) {
  Harness harness;
  for (int i = 0; i < 12; ++i) {
    Node& hand = Stage::ActiveScene().Child("Figure").Add<Rig>("character").Loop("Walk").Mount("handR");
    hand.Add<Particles>(ParticleStyle{.pictures = {"common/star"}, .rate = 100, .leavesTrail = true});
  }
  for (auto _ : state) harness.Step();
}
BENCHMARK(FrameOf12RigsAnd1200Particles)->Unit(benchmark::kMillisecond);

}  // namespace
