#pragma once
// What the create-world form and its password pop-up do to the game: getting ready when shown,
// the start button's checks on the device, the seats and computer budget prepared for the new
// world, the create request, the message each outcome shows, and the password's choice. The
// screens show and call these; they touch only the handler and the record store.
#include <optional>
#include <string>

class Database;
class Zimo_Handler;
struct OnlineFields;

// Zimo_Handler::createWorldStatus: 0 idle, 1 created, 2 to 7 the form's own refusals (set on the
// device, before anything is sent), 8 to 12 the server's refusals.
namespace CreateWorldStatus {
enum : int {
    Idle = 0,
    Created = 1,
    ChoosePlayers = 2,  // no player count, or more computer countries than the map leaves
    ChooseAggressiveness = 3,
    ChooseTurnTime = 4,
    ChooseWinConditions = 5,
    ChooseWeapons = 6,
    ChooseUnitedNations = 7,
    TooManyWorlds = 8,
    NotAllowed = 9,
    ServerFault = 10,
    NotCreated = 11,
    NoFinishedGame = 12,
};
}  // namespace CreateWorldStatus

// Each showing: an online game, with the custom-game settings as stored (the handler's are stored
// first when there is no row yet).
void prepareCreateWorldForm(Zimo_Handler& handler, Database& db);

// The start button's checks in order; the refusal's status, or none when the world may be asked
// for.
std::optional<int> checkCreateWorld(const Zimo_Handler& handler);

// The start button: clears the status, then either stores the first refusal in
// createWorldStatus and sends nothing (false), or clears the seats and the game tables, gives the
// computer countries the budget of their aggressiveness unless shares were chosen, and sends the
// create request (true).
bool startCreateWorld(Zimo_Handler& handler, Database& db);

// The error pop-up a status leads to: the message and the screen Close returns to.
struct CreateWorldMessage {
    int message = 0;
    int returnCode = 0;
    friend bool operator==(const CreateWorldMessage&, const CreateWorldMessage&) = default;
};
// None for 0 and 1. The form's refusals come back to the form, the server's to the online hub; a
// refusal with no message of its own reads as an unusable answer and comes back to the form.
std::optional<CreateWorldMessage> createWorldMessage(int status);
// A create request that brought no usable answer (a connection failure, an unreadable reply):
// its message, back to the form so the player can send again.
CreateWorldMessage createWorldFault(int faultMessage);

// The password button: no password until the pop-up confirms one.
void clearWorldPassword(OnlineFields& handler);
// The pop-up's confirm: a typed text is the password, except nothing or a single blank, which
// mean none.
void setWorldPassword(OnlineFields& handler, const std::string& typed);
