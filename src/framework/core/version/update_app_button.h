#pragma once

#include <cstdint>

#include "platform/ui/touch/listeners.h"

namespace Daxo {

// Shows its node only while a newer version is known; a tap opens the store.
class UpdateAppButton : public Component, public ui::TapListener {
 public:
  void OnTap(const ui::Pointer& pointer) override;

 protected:
  void OnWake() override;

 private:
  void OnVersionChecked(std::uint32_t storeVersion);
};

}  // namespace Daxo
