#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace ui {

// The node's running components that are a T, which may be an interface.
template <class T>
std::vector<T*> RunningOn(const Node& node) {
  std::vector<T*> matches;
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
  }
  return matches;
}

template <class T>
bool HasRunning(const Node& node) {
  return !RunningOn<T>(node).empty();
}

}  // namespace ui
