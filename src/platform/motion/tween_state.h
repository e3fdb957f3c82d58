#pragma once

#include <memory>
#include <vector>

#include "platform/motion/tween.h"
#include "platform/motion/tween_property.h"

// One tween, delayed call or chain. Only the motion module sees it; everyone else holds a Tween.
class TweenState {
 public:
  enum class Goal { Absolute, Relative, NearestAngle };

  TweenState(TweenOwner owner, Pace pace) : node_(owner.node), subject_(owner.subject), pace_(pace) {}

  bool IsAlive() const { return !ended_ && subject_; }
  Node& OwnerNode() const { return *node_; }
  bool IsInChain() const { return inChain_; }
  bool ChangesProperty() const { return property.kind != TweenProperty::Kind::None; }
  bool IsRealDelay() const { return realTime && !ChangesProperty() && !onNumber && steps_.empty(); }

  void AddStep() { steps_.emplace_back(); }
  void AddToLastStep(std::shared_ptr<TweenState> part);

  void BeginIfDue(double seconds);
  // Answers with the time that is left over once it has ended.
  double Advance(double seconds);
  // Stops writing the channels that the newer tween is about to write.
  void GiveWayTo(const TweenState& newer);
  // Ends it without callbacks; one that was about to begin first takes its end value.
  void Settle();
  void Kill();

  TweenProperty property;
  TweenProperty::Values from{};
  TweenProperty::Values to{};
  Goal goal = Goal::Absolute;
  Ease ease = Ease::OutQuad;
  int swings = 0;  // when set, a dying swing around the start takes the place of the ease
  double delay = 0;
  int plays = 1;
  bool yoyo = false;
  bool realTime = false;
  bool paused = false;
  Handler<float> onNumber;
  Action onDone;

 private:
  void Measure();
  double AdvanceValue(double seconds);
  double AdvanceSteps(double seconds);
  float ShareNow() const;
  float ShareAtEnd() const;
  float Curve(float time) const;
  void Write(float share);
  void Finish();

  Ref<Node> node_;
  Ref<Tracked> subject_;
  Pace pace_;
  double duration_ = 0;
  double elapsed_ = 0;
  std::vector<std::vector<std::shared_ptr<TweenState>>> steps_;
  size_t currentStep_ = 0;
  bool inChain_ = false;
  bool begun_ = false;
  bool ended_ = false;
};
