#pragma once

#include "platform/core/handler.h"

using Callback = Action;
