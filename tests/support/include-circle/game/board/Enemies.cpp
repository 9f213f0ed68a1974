// SPDX-License-Identifier: MIT
// The second unit's source, which leads on to the third.
#include "game/board/Enemies.h"
#include "game/board/Routes.h"
