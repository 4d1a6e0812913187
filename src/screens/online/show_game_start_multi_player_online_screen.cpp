#include "screens/online/show_game_start_multi_player_online_screen.h"

#include "state/zimo_handler.h"

void showGameStartMultiPlayerOnlineScreen::resetWorldParameters(Zimo_Handler&, int) {}
