// SPDX-License-Identifier: MIT
// A rule that needs the stage flow, whose source needs this rule back: the
// layer check must refuse the pair.
#pragma once
#include "game/board/Flow.h"
