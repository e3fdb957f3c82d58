#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

class Rig;
struct RigPlay;

// Turns the parameters that game code sets into animations of the Rig added to its node before it. A state is named
// after its animation, and the first one is entered each time the animator is enabled; disabling freezes the rig.
// Without a rig the states only run their OnEnter actions.
//
//   truck.Add<Animator>().Loop("Drive").Once("Bump", "Drive").Once("Broken")
//       .When("obstacle", 1, "Bump", {"Drive"}).When("crash", 1, "Broken").OnEvent("Stroke", {&pump, &Pump::Count});
class Animator : public Component {
 public:
  // The states in which a rule applies; none means all.
  using From = std::vector<std::string>;

  Animator& Loop(std::string state);
  // Goes on to `next` at its end; without one it holds its last frame.
  Animator& Once(std::string state, std::string next = "");
  // A rule is tried at the moment its parameter is set, also to the value it already had, and the first that applies
  // wins. It never restarts a state that is still playing.
  Animator& When(std::string parameter, int value, std::string state, From from = {});
  Animator& WhenTriggered(std::string trigger, std::string state, From from = {});
  Animator& OnEvent(std::string event, Action action);
  Animator& OnEnter(std::string state, Action action);
  Animator& InRealTime();

  // What is set while the animator is not running counts only if it starts within the same frame.
  void SetInt(std::string_view parameter, int value);
  void SetBool(std::string_view parameter, bool value) { SetInt(parameter, value); }
  void Trigger(std::string_view trigger) { SetInt(trigger, 1); }

  // Back to the first state.
  void Restart();
  const std::string& State() const { return state_; }

 protected:
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct StateInfo {
    std::string name;
    bool loop;
    std::string next;
  };
  struct Rule {
    std::string parameter;
    int value;
    std::string state;
    From from;
  };
  struct Binding {
    std::string name;
    Action action;
  };
  struct EarlySetting {
    std::string parameter;
    int value;
    std::int64_t frame;
  };

  Animator& AddState(StateInfo state);
  const StateInfo* FindState(std::string_view name) const;
  void Enter(std::string state);
  void OnCompleted(const RigPlay& play);
  void OnRigEvent(const RigPlay& play, const std::string& event);
  static void RunBound(std::vector<Binding> bindings, const std::string& name);

  Ref<Rig> rig_;
  std::vector<StateInfo> states_;
  std::vector<Rule> rules_;
  std::vector<Binding> eventActions_;
  std::vector<Binding> enterActions_;
  std::vector<EarlySetting> earlySettings_;
  std::string state_;
};
