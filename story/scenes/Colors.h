// SPDX-License-Identifier: MIT
// The named colours the story's pictures use.
#pragma once
#include "platform/Colors.h"

namespace story {
// The pictures name their colours as the class library does.
using namespace platform::colors;
}  // namespace story
