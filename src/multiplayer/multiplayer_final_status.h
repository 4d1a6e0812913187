#pragma once
// How a seat's status reads at the end of a world: its text and its dot.
#include <string_view>

#include "text/key_text.h"

namespace multiplayer {

struct FinalStatus {
    keytext::Key text;
    std::string_view mark;     // after the text
    std::string_view picture;  // under the sprite folder
};

// Statuses 1 to 4 their own row; any other (0, still in play, included) the row of an open result.
const FinalStatus& finalStatus(int status);

}  // namespace multiplayer
