#pragma once

#include "platform/core/handler.h"

namespace Daxo {

// Stands in front of an event whose owner has work to do when a handler comes or goes.
template <class... Args>
struct EventAccess {
  void (*add)(Handler<Args...>);
  void (*remove)(Handler<Args...>);

  void operator+=(Handler<Args...> handler) const { add(std::move(handler)); }
  void operator-=(Handler<Args...> handler) const { remove(std::move(handler)); }
};

}  // namespace Daxo
