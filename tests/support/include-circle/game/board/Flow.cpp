// SPDX-License-Identifier: MIT
// The stage flow's source, which closes the circle with the pushes.
#include "game/board/Flow.h"
#include "game/board/Pushes.h"
