#include "framework/basement/agents/agent_object.h"

#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/utils/type_name.h"
#include "platform/core/log.h"

namespace Daxo {
namespace {

void DoAfter(float delay, const Action& action) {
  if (delay > 0) {
    CoroutineHandler::Start(CoroutineHandler::Wait(delay, action));
  } else {
    action();
  }
}

}  // namespace

void AgentBase::Destroy(Node& node, float delay) {
  if (&node == &ServiceContainer::gameObject()) {
    Log::Error("It is impossible to destroy a service container!");
    return;
  }
  DoAfter(delay, {&node, &Node::Destroy});
}

void AgentBase::Destroy(Component& component, float delay) {
  DoAfter(delay, {&component, &Component::DestroyComponent});
}

bool AgentBase::RequireTemplate(const std::type_info& agentClass, std::string_view path) {
  if (Stage::HasTemplate(path)) return true;
  Log::Error("{}: Prefab not found to path {}", Utils::FullTypeName(agentClass), path);
  return false;
}

}  // namespace Daxo
