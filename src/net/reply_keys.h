#pragma once
// The key tables every reply reader shares: each row names a member of the reply, the mode it is
// read in and the field it lands in. A table is read all or nothing: readKeys() reads every row
// first and hands back the values only when every one of them read, and commitKeys() then
// writes them, so a reply that fails part-way leaves its target as it was.
#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "net/read_modes.h"

namespace net {

// The values a number row takes; null takes every value its mode reads.
using AcceptsValue = bool (*)(int value);

template <class Target>
struct ReplyKey {
    std::string_view key;
    ReadMode mode;
    std::variant<int Target::*, std::int64_t Target::*, std::string Target::*> field;
    AcceptsValue accepts = nullptr;
};

// The rows, each checking that its mode fits its field. An absent text reads "" (the fields
// hold no null text). A row names its field by the class that declares it (a field group of the
// handler, say) and becomes a row of any class derived from that one.
template <class Owner, class Value>
struct KeyRow {
    std::string_view key;
    ReadMode mode;
    Value Owner::*field;
    AcceptsValue accepts = nullptr;
    template <class Target>
    requires std::derived_from<Target, Owner>
    constexpr operator ReplyKey<Target>() const { return {key, mode, static_cast<Value Target::*>(field), accepts}; }
};

template <class Owner>
constexpr KeyRow<Owner, int> strictKey(std::string_view key, int Owner::*field, AcceptsValue accepts = nullptr) {
    return {key, ReadMode::strict, field, accepts};
}
template <class Owner>
constexpr KeyRow<Owner, int> lenientKey(std::string_view key, int Owner::*field, AcceptsValue accepts = nullptr) {
    return {key, ReadMode::lenient, field, accepts};
}
template <class Owner>
constexpr KeyRow<Owner, std::int64_t> lenient64Key(std::string_view key, std::int64_t Owner::*field) {
    return {key, ReadMode::lenient64, field};
}
template <class Owner>
constexpr KeyRow<Owner, std::string> textKey(std::string_view key, std::string Owner::*field) {
    return {key, ReadMode::text, field};
}

using ReadValue = std::variant<std::int32_t, std::int64_t, std::string>;

// The value of one row, or nothing when a strict value fails or a number is not one accepts takes.
std::optional<ReadValue> readValue(const nlohmann::json& object, std::string_view key, ReadMode mode,
                                   AcceptsValue accepts = nullptr);

// Every row's value in table order, or nothing with the failing key in failedKey.
template <class Target>
std::optional<std::vector<ReadValue>> readKeys(const nlohmann::json& object, std::span<const ReplyKey<Target>> keys,
                                               std::string_view* failedKey = nullptr) {
    std::vector<ReadValue> values;
    values.reserve(keys.size());
    for (const ReplyKey<Target>& row : keys) {
        auto value = readValue(object, row.key, row.mode, row.accepts);
        if (!value) {
            if (failedKey) *failedKey = row.key;
            return std::nullopt;
        }
        values.push_back(std::move(*value));
    }
    return values;
}

template <class Target>
void commitKeys(std::span<const ReplyKey<Target>> keys, std::vector<ReadValue>& values, Target& target) {
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        std::visit(
            [&](auto field) {
                using Field = std::remove_reference_t<decltype(target.*field)>;
                target.*field = std::move(std::get<Field>(values[i]));
            },
            keys[i].field);
    }
}

}  // namespace net
