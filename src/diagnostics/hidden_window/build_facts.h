#pragma once

#include <string>

namespace Daxo {

// The information window's header: lines of rich text about the app and its ad set-up.
std::string DescribeBuild();

}  // namespace Daxo
