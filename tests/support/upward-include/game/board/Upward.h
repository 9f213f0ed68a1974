// SPDX-License-Identifier: MIT
// A rule that reaches up into the game window: the layer check must refuse it.
#pragma once
#include <QString>

#include "game/window/GameWindow.h"
