#pragma once
// The screens the player card goes back to: each opener writes its own value into the handler's
// `playerInfoScreenReturn` when it is shown, and the card's Back opens that screen again.
namespace PlayerCardReturn {
inline constexpr int None = 0;  // the online hub clears it
inline constexpr int MessagesLobby = 1;
inline constexpr int EndLobby = 2;
inline constexpr int PlayersLobby = 3;
// Any value without a screen of its own goes back to the countries selection, which sets this.
inline constexpr int CountriesSelect = 4;
inline constexpr int GameLobby = 5;
}  // namespace PlayerCardReturn
