#pragma once
// The detail line of a spy result from its figures, whichever record holds them: the result fields
// the spy centre leaves in the handler, or a spy news row loaded for the digest. Each result code
// reads its own figures; this picks them once for both views.
#include <cstdint>
#include <string>

class Zimo_Handler;

struct SpyResultFigures {
    std::int32_t code = 0;     // the result code
    std::int32_t figure = 0;   // units, levels, money or people the mission moved; the framed country for 17
    std::int32_t hitType = 0;  // the programme or technology a sabotage or cyber attack hit
    std::int32_t target = 0;   // the country the mission was sent against
    std::int64_t troopsLost = 0;
    std::int32_t apcsLost = 0;
    std::int32_t tanksLost = 0;
    std::int32_t rebelsJoin = 0;
    std::int32_t rebelsLeft = 0;
};

// A result's figures with the revolution's losses and rebels from the handler's fields, which the
// spy centre's missions and a loaded spy news row both fill.
SpyResultFigures spyResultFigures(const Zimo_Handler& h, std::int32_t code, std::int32_t figure, std::int32_t hitType,
                                  std::int32_t target);

// The acting player's detail (News::GetSpyText2ByOP) and the digest's (News::GetSpyText4ByOP).
std::string spyActorDetail(const SpyResultFigures& figures);
std::string spyDigestDetail(const SpyResultFigures& figures);
