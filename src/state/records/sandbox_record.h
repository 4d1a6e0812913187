#pragma once
// The custom-game settings row, which outlives a game.
// Each record: public fields in their stored order, a constructor without arguments (numbers 0,
// arrays absent, texts empty) and one taking every field in order, which keeps the arrays it is
// given. fields() names each field as the save file stores it.
#include <array>
#include <cstdint>
#include <utility>

#include "state/record_field.h"
#include "state/shared_array.h"

// The custom-game settings row (key 1): custom1 to custom15, then the scenario.
struct TblSandbox {
    int sandID = 0;
    IntArray sandData;

    TblSandbox() = default;
    TblSandbox(int sandID, IntArray sandData) : sandID(sandID), sandData(std::move(sandData)) {}

    static const auto& fields() {
        static const std::array<RecordField<TblSandbox>, 2> list{
            {{"_sandID", &TblSandbox::sandID}, {"_sandData", &TblSandbox::sandData}}};
        return list;
    }
    friend bool operator==(const TblSandbox&, const TblSandbox&) = default;
};
