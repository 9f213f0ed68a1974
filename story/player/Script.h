// SPDX-License-Identifier: MIT
// The opening and ending scripts, one step at a time.
#pragma once
#include <cstdint>

#include "story/scenes/SceneRecord.h"

namespace story {

// The two scripts. Each fills the whole record for step n (counted from 0) and
// returns true; past its last step it leaves the record as it was and returns false.
bool OpeningStep(int32_t n, SceneRecord& ani);
bool EndingStep(int32_t n, SceneRecord& ani);

}  // namespace story
