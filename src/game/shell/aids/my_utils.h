#pragma once

#include "platform/storage/text.h"

namespace MyUtils {

// -1 for a text that is not a whole number.
inline int ParseString(std::string_view s) { return Numbers::ParseInt(s).value_or(-1); }

}  // namespace MyUtils
