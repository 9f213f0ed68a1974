// SPDX-License-Identifier: MIT
// The third unit of the planted ring, which leads back to the first.
#pragma once
#include "game/board/Magic.h"
