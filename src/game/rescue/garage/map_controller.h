#pragma once

#include "platform/scene/node.h"

class MapController : public Component {
 public:
  static inline Ref<MapController> Instance;

  void ActivateFirePoint(int /*number*/) {}
  void CloseMap(bool /*isEnd*/) {}
};
