#pragma once
// The line spacing of a row's multi-line text: in the right-to-left languages the shaped lines
// come out bottom first, so they are stacked upwards (-1); in the others 1.
#include "state/codes/language_id.h"

inline float rowLineSpacing(int language) { return LanguageId::isRightToLeft(language) ? -1.0f : 1.0f; }
