#pragma once
// The one table of the game's screens (screen_row.h says what a row holds). Navigation, the
// placeholders, the game scene and the sweep test all read it; rows are in ScreenId order. It
// names every screen, so it sits on the top floor beside the game scene, which hands it to the
// screens through their ScreenContext.
#include "screens/base/error_popup_link.h"
#include "screens/base/screen_row.h"

const ScreenRows& screenTable();
inline const ScreenRow& screenRow(ScreenId id) { return screenTable()[indexOf(id)]; }
// The error pop-up as the screen base reaches it.
ErrorPopupLink errorPopupLink();
