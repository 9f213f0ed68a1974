// SPDX-License-Identifier: MIT
// The translators the English test application installed, to take out for a while.
#pragma once

class QTranslator;

extern QTranslator* qzEnglish;
extern QTranslator* storyEnglish;
