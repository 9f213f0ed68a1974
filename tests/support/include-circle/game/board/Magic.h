// SPDX-License-Identifier: MIT
// Three units in a ring, none of which includes the one before it: the layer
// check must refuse the ring as well.
#pragma once
#include "game/board/Enemies.h"
