#pragma once
// Signal from the pass-turn routine (and from the entries into a game) to the general news page:
// when set, the page empties its list before it rebuilds it; the page clears it. The page shows
// this one flag as its own clearData, so the layers below the screens need no screen header.
#include "state/zimo_handler.h"

struct GeneralNewsPageFlags {
    static inline bool clearData = false;
};

// A game was entered (continued, loaded or newly built) or a turn passed: the news chooser makes
// new general news markers at its next showing, and the general page drops the rows it shows.
inline void renewGeneralNews(Zimo_Handler& handler) {
    handler.loadNews = true;
    GeneralNewsPageFlags::clearData = true;
}
