#pragma once
// What a list reply stores: its total, its cache table emptied and refilled, and the lobby's
// array of shown ids. The reply is read first, every element of it (list_reading.h); the store
// step then writes it all at once, so a reply that cannot be read leaves the table, the total
// and the shown ids as they were.
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>
#include <utility>

#include "net/list_reading.h"
#include "net/read_modes.h"
#include "net/request_definition.h"
#include "state/database.h"
#include "state/shared_array.h"
#include "state/table.h"
#include "state/zimo_handler.h"

namespace net {

template <class CacheRow>
struct ListCache {
    std::string_view totalKey;
    std::string_view arrayKey;
    std::span<const ReplyKey<CacheRow>> elementKeys;
    int Zimo_Handler::*total = nullptr;
    IntArray Zimo_Handler::*shownIds = nullptr;
    void (Database::*clear)() = nullptr;
    void (Database::*add)(Row<CacheRow> row) = nullptr;
};

// The payload of a list reply read into a store step, or why it is not usable. The table is
// emptied by every usable reply, a total of 0 included. The shown ids become one 0 per row read
// when the total is above 0 and the reply holds an array; otherwise the lobby keeps the ids it has.
template <class CacheRow>
ReplyRest readIntoCache(const ListCache<CacheRow>& cache, const nlohmann::json& payload) {
    auto list = readList<CacheRow>(payload, cache.totalKey, cache.arrayKey, cache.elementKeys);
    if (!list) return ReplyUnused::unusableReply;
    const nlohmann::json* array = member(payload, cache.arrayKey);
    const bool replacesShownIds = list->total > 0 && array && array->is_array();
    return ReplyStore([&cache, read = std::move(*list), replacesShownIds](RequestContext& context) {
        Zimo_Handler& handler = context.handler;
        handler.*cache.total = read.total;
        if (replacesShownIds) handler.*cache.shownIds = IntArray::zeros(read.rows.size());
        if (!handler.db) return;
        (handler.db->*cache.clear)();
        for (const Row<CacheRow>& row : read.rows) (handler.db->*cache.add)(row);
    });
}

// Posting a list request: its lobby drops its row views at once and rebuilds them when the
// reply is in.
template <class LobbyFlags>
void refreshLobby(RequestContext&) {
    LobbyFlags::updateData = true;
    LobbyFlags::clearData = true;
}

}  // namespace net
