#pragma once
// A value within a range, shown by the width of the child named "Fill": its right anchor moves to
// the value's fraction of the range, so the fill grows from its left anchor.
#include "engine/core/component.h"

namespace engine {

class ProgressBar : public ComponentOf<ProgressBar> {
public:
    float value() const { return value_; }
    // Clamped into [minValue, maxValue].
    void setValue(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Sets the range (swapped if given backwards) and clamps the value into it.
    void setRange(float minValue, float maxValue);
    // The value as a fraction of the range, 0..1 (0 for an empty range).
    float normalized() const;

    void onCreate() override { applyFill(); }
    void onEnable() override { applyFill(); }

private:
    void applyFill();

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
};

}  // namespace engine
