#pragma once
// The world reply record that create, join, reload, select country and repair answer with: the
// sixteen values of the world, then eight seat blocks of sixteen values, seat 1 first. It is read
// through one key table, all or nothing: a strict value that fails leaves every field as it was.
// Other players' contact texts are never kept: the seats' contact fields are stored as "".
#include <nlohmann/json.hpp>
#include <span>

#include "net/request_definition.h"

namespace net {

// The world values, then the eight seat blocks, in reply order ("playerContactOptionN" left out).
std::span<const HandlerKey> worldRecordKeys();
// The eight seat blocks alone, seat 1 to seat 8, each in reply order, for the replies that carry
// the seats after values of their own. "playerContactOptionN" is left out: a text never fails,
// and a reader that stores the seats calls clearSeatContactTexts instead.
std::span<const HandlerKey> seatBlockKeys();
void clearSeatContactTexts(OnlineFields& handler);

// The store step of a record whose keys have read: the seats' contact texts "" and
// playersPlaying set to the playersTotal just read. For RequestDefinition::readRest.
ReplyRest readWorldRecordRest(const nlohmann::json& source, const nlohmann::json& reply, const RequestContext& context,
                              int status);

}  // namespace net
