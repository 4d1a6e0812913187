#pragma once
// The line spacing of a row's multi-line text: in the right-to-left languages (2, 3, 18 and 22)
// the shaped lines come out bottom first, so they are stacked upwards (-1); in the others 1.
inline float rowLineSpacing(int language) {
    const bool rightToLeft = language == 2 || language == 3 || language == 18 || language == 22;
    return rightToLeft ? -1.0f : 1.0f;
}
