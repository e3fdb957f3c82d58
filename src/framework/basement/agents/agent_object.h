#pragma once

#include <string_view>
#include <typeinfo>

#include "framework/basement/agents/service_container.h"
#include "platform/scene/stage.h"

namespace Daxo {

// What all agents share whatever their class.
class AgentBase : public Component {
 public:
  // The delay is in game time. The service container is refused.
  static void Destroy(Node& node, float delay = 0);
  static void Destroy(Component& component, float delay = 0);

 protected:
  // Logs when it is missing.
  static bool RequireTemplate(const std::type_info& agentClass, std::string_view path);
};

// Base of a singleton component that is made at first use on the service container. The first T to wake is the agent.
template <class T>
class AgentObject : public AgentBase {
 protected:
  static inline Ref<T> agent;

  static T& CheckAgent() { return agent ? *agent : ServiceContainer::AddComponent<T>(); }

  // These two make the agent from a template, and are false when it is missing or holds no T.
  static bool CheckAgent(std::string_view path) {
    if (!agent && RequireTemplate(typeid(T), path)) ServiceContainer::Instantiate(path);
    return static_cast<bool>(agent);
  }

  static bool CheckUIAgent(std::string_view path, bool add_beginning = false) {
    if (!agent && RequireTemplate(typeid(T), path)) ServiceContainer::InstantiateUI(path, add_beginning);
    return static_cast<bool>(agent);
  }

  // An override of OnWake begins with `if (!Register()) return;`. A latecomer removes itself and gets false.
  bool Register() {
    if (agent) {
      SetEnabled(false);
      DestroyComponent();
      return false;
    }
    agent = static_cast<T*>(this);
    return true;
  }

  bool IsAgent() const { return agent.Get() == this; }

  void OnWake() override { Register(); }

  void OnDestroyed() override {
    if (IsAgent()) agent = nullptr;
  }
};

}  // namespace Daxo
