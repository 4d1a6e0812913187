#pragma once
// Not built yet: a placeholder carrying what other screens write on it.
#include "screens/base/placeholder_screen.h"
#include "turn/general_news_page_flag.h"

class showGameNewsGeneral : public engine::ComponentOf<showGameNewsGeneral, PlaceholderBase> {
public:
    // Its static is run state: a new scene starts without it.
    showGameNewsGeneral(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { clearData = false; }

    // Raised: at its next build the page first removes the rows it shows. The one flag the
    // pass-turn routine raises.
    static inline bool& clearData = GeneralNewsPageFlags::clearData;
};
