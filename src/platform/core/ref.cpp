/*
 * Throws for every Ref from one place outside the template.
 */
#include "platform/core/ref.h"

#include <stdexcept>

void ThrowDeadReference() { throw std::logic_error("use of an object that is unset or destroyed"); }
