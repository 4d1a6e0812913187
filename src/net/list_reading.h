#pragma once
// The lists the server hands out (worlds, friends, players, a world's messages, history): a total
// and an array of elements, each element read through a key table into one cache row.
//
// A list is read all or nothing: the total must lie between 0 and kMostListRows, elements are
// read at the indices below the total (a missing or null element is skipped), and one element
// whose strict value fails makes the whole reply unusable. The rows are sized by the elements
// actually read, never by the total the server claims.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "net/read_modes.h"
#include "net/reply_keys.h"

namespace net {

inline constexpr std::int32_t kMostListRows = 1'000'000;

template <class Row>
struct ListRead {
    std::int32_t total = 0;
    std::vector<std::shared_ptr<Row>> rows;
};

// The total under totalKey (lenient), or nothing when it is below 0 or above kMostListRows.
inline std::optional<std::int32_t> readListTotal(const nlohmann::json& payload, std::string_view totalKey) {
    const std::int32_t total = readLenient(member(payload, totalKey));
    if (total < 0 || total > kMostListRows) return std::nullopt;
    return total;
}

// One row from one element: every key of the table read, or nothing.
template <class Row>
std::optional<Row> readListElement(const nlohmann::json& element, std::span<const ReplyKey<Row>> keys) {
    auto values = readKeys<Row>(element, keys);
    if (!values) return std::nullopt;
    Row row{};
    commitKeys<Row>(keys, *values, row);
    return row;
}

// The total and the rows of a list reply's payload, or nothing when the reply is not usable. An
// absent or null array holds no elements; anything else that is not an array is not usable.
template <class Row>
std::optional<ListRead<Row>> readList(const nlohmann::json& payload, std::string_view totalKey,
                                      std::string_view arrayKey, std::span<const ReplyKey<Row>> keys) {
    auto total = readListTotal(payload, totalKey);
    if (!total) return std::nullopt;
    ListRead<Row> list;
    list.total = *total;
    const nlohmann::json* array = member(payload, arrayKey);
    if (list.total == 0 || !array || array->is_null()) return list;
    if (!array->is_array()) return std::nullopt;
    const std::size_t count = std::min(array->size(), static_cast<std::size_t>(list.total));
    for (std::size_t index = 0; index < count; ++index) {
        const nlohmann::json& element = (*array)[index];
        if (element.is_null()) continue;
        auto row = readListElement<Row>(element, keys);
        if (!row) return std::nullopt;
        list.rows.push_back(std::make_shared<Row>(std::move(*row)));
    }
    return list;
}

}  // namespace net
