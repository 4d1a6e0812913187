/*
 * Keeps a value inside its range and shows its fraction through the right anchor of "Fill": 30 in
 * a range of 20 to 60 gives 0.25.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

void ProgressBar::setValue(float value) {
    // std::clamp would let NaN through, as its comparisons with NaN are false.
    if (std::isnan(value)) value = min_;
    value_ = std::clamp(value, min_, max_);
    applyFill();
}

void ProgressBar::setRange(float minValue, float maxValue) {
    if (maxValue < minValue) std::swap(minValue, maxValue);
    min_ = minValue;
    max_ = maxValue;
    // The old value may lie outside the new range, and the fill needs updating either way.
    setValue(value_);
}

float ProgressBar::normalized() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void ProgressBar::applyFill() {
    if (GameObject* fill = gameObject().find("Fill")) fill->rect().anchorMax.x = normalized();
}

}  // namespace engine
