#pragma once

#include <string_view>

#include "platform/scene/node.h"

// The node that outlives every scene and carries the agents and the canvas drawn over everything else. Each operation
// makes what it needs, also after the container has been destroyed.
namespace Daxo::ServiceContainer {

Node& gameObject();
Node& canvas();

template <class T>
T& AddComponent() {
  return gameObject().Add<T>();
}

// Both give null when there is no such template.
Node* Instantiate(std::string_view templateName);
// With `add_beginning` the copy draws beneath everything else on the canvas.
Node* InstantiateUI(std::string_view templateName, bool add_beginning = false);

}  // namespace Daxo::ServiceContainer
