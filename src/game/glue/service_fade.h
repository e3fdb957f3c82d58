#pragma once

#include "framework/basement/views/service_fade.h"

namespace Daxo::Linker {

// This project's cover; it behaves as the framework's does.
class ServiceFade final : public Daxo::ServiceFade {};

}  // namespace Daxo::Linker
