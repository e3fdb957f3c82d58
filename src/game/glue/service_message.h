#pragma once

#include "framework/core/status/service_message.h"

namespace Daxo::Linker {

// The status line as the game's template holds it.
class ServiceMessage final : public Daxo::ServiceMessage {};

}  // namespace Daxo::Linker
