#pragma once
// One field of a record as the save file names it: the JSON key and the member it maps to.
// Records list their fields in stored order through a static fields() table, which the JSON form
// and the tests walk at run time (a table rather than a tuple keeps the code small).
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "state/shared_array.h"

template <class R>
struct RecordField {
    std::string_view key;
    std::variant<int R::*, std::int64_t R::*, bool R::*, std::string R::*, IntArray R::*, LongArray R::*> member;
};

// A record whose fields are all numbers, flags, texts or number arrays.
template <class T>
concept Record = requires {
    T::fields();
};
