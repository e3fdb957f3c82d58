/*
 * Runs a state machine that drives a rig. The chained calls append states, rules and bindings;
 * SetInt then looks for the first rule that fits and enters its state, which plays the animation
 * and runs the enter actions. When the rig completes an animation, the state's successor is
 * entered, and rig events run the actions bound to them. Rules must exist before their parameter
 * is set.
 */
#include "platform/motion/animator.h"

#include "platform/core/log.h"
#include "platform/motion/rig.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

Animator& Animator::Loop(std::string state) { return AddState({std::move(state), true, ""}); }

Animator& Animator::Once(std::string state, std::string next) {
  return AddState({std::move(state), false, std::move(next)});
}

Animator& Animator::AddState(StateInfo state) {
  // A missing animation is only logged; the state is added all the same.
  if (rig_ && rig_->Data().AnimationIndex(state.name) < 0) {
    Log::Error("Animator of {} has no animation \"{}\"", GetNode().Path(), state.name);
  }
  states_.push_back(std::move(state));
  // A running animator has passed OnEnabled with no state to enter, so the first one added starts
  // here. An OnEnter action must already be bound to see this entry.
  if (states_.size() == 1 && IsRunning()) Restart();
  return *this;
}

Animator& Animator::When(std::string parameter, int value, std::string state, From from) {
  rules_.push_back({std::move(parameter), value, std::move(state), std::move(from)});
  return *this;
}

// A trigger is a parameter set to 1. Since SetInt stores no value while running, there is nothing
// to reset afterwards.
Animator& Animator::WhenTriggered(std::string trigger, std::string state, From from) {
  return When(std::move(trigger), 1, std::move(state), std::move(from));
}

Animator& Animator::OnEvent(std::string event, Action action) {
  if (!rig_ || !rig_->Data().HasEvent(event)) Log::Error("Animator of {} has no event \"{}\"", GetNode().Path(), event);
  eventActions_.push_back({std::move(event), std::move(action)});
  return *this;
}

Animator& Animator::OnEnter(std::string state, Action action) {
  enterActions_.push_back({std::move(state), std::move(action)});
  return *this;
}

Animator& Animator::InRealTime() {
  if (rig_) rig_->realTime = true;
  return *this;
}

void Animator::SetInt(std::string_view parameter, int value) {
  if (std::ranges::find(rules_, parameter, &Rule::parameter) == rules_.end()) {
    Log::Error("Animator of {} has no parameter \"{}\"", GetNode().Path(), parameter);
    return;
  }
  if (!IsRunning()) {
    earlySettings_.push_back({std::string(parameter), value, Clock::FrameNumber()});
    return;
  }
  // Rules are tried in the order they were added, so a narrow rule must come before a general one
  // for the same parameter and value.
  const auto rule = std::ranges::find_if(rules_, [&](const Rule& each) {
    const bool appliesHere = each.from.empty() || std::ranges::count(each.from, state_) > 0;
    return each.parameter == parameter && each.value == value && appliesHere;
  });
  // A state whose animation has finished can be entered again by its own rule. Without a rig, it
  // is entered again each time.
  if (rule == rules_.end() || (rule->state == state_ && rig_ && rig_->IsPlaying())) return;
  Enter(rule->state);
}

void Animator::Restart() {
  if (!states_.empty()) Enter(states_.front().name);
}

void Animator::OnAttached() {
  // Looked up once, on attaching, so a rig added to the node later is not found.
  rig_ = GetNode().Get<Rig>();
  if (!rig_) return;
  rig_->Completed += {this, &Animator::OnCompleted};
  rig_->EventReached += {this, &Animator::OnRigEvent};
}

void Animator::OnEnabled() {
  if (rig_) rig_->paused = false;
  Restart();
  // Replayed after Restart, so that a setting made just before enabling overrides the first state.
  // The list is moved out first, because SetInt may append to it if an action stops the animator.
  for (const auto& [parameter, value, frame] : std::exchange(earlySettings_, {})) {
    if (frame == Clock::FrameNumber()) SetInt(parameter, value);
  }
}

void Animator::OnDisabled() {
  if (rig_) rig_->paused = true;
}

// The pointer leads into states_ and holds only until another state is added.
const Animator::StateInfo* Animator::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &StateInfo::name);
  if (found != states_.end()) return &*found;
  Log::Error("Animator of {} has no state \"{}\"", GetNode().Path(), name);
  return nullptr;
}

// The name is taken by value because callers pass strings from states_ and rules_, which an enter
// action may grow and so move.
void Animator::Enter(std::string state) {
  const StateInfo* info = FindState(state);
  if (!info) return;
  // Set before the actions run, so that they see the new state and may themselves move on to
  // another.
  state_ = state;
  if (rig_) rig_->Play(state, {.loop = info->loop});
  RunBound(enterActions_, state);
}

void Animator::OnCompleted(const RigPlay& play) {
  // An event on the last frame may already have moved the animator on.
  if (play.animation != state_ || rig_->IsPlaying()) return;
  // A state without a successor stays current.
  if (const StateInfo* info = FindState(state_); !info->next.empty()) Enter(info->next);
}

void Animator::OnRigEvent(const RigPlay& /*play*/, const std::string& event) { RunBound(eventActions_, event); }

// The bindings are copied so that an action may bind more while the loop runs; those added are not
// run in this pass.
void Animator::RunBound(std::vector<Binding> bindings, const std::string& name) {
  for (const Binding& binding : bindings) {
    if (binding.name == name) Guarded(binding.action);
  }
}
