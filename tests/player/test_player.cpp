// One player's device for the end-to-end tests of online play: the game's scene driven headlessly
// with its own data folder and device id, talking to the test server through the game's own
// client. A test runs two of these as separate programs, each with its own handler and screen
// statics, and drives them line by line over standard input; every command answers with exactly
// one line.
//
//   kestrion-test-player --server-folder DIR --device ID
//
// Commands (names are the test driver's "A/B/C" object names, screens their class names):
//   press NAME          ok | no         the button's action, then one frame
//   type NAME TEXT      ok              focuses the field and types the text
//   escape              ok              Escape, down and up
//   frames N            ok              N frames
//   wait SCREEN N       ok | timeout SHOWN   frames until the screen shows, at most N
//   shown               SCREEN ...      the screens shown now
//   text NAME           = TEXT          line breaks as "\n"
//   visible NAME        yes | no
//   field NAME          = VALUE         a handler value from the table below
//   rows CONTAINER      = ROW || ROW    the shown rows of a list, each its cells joined by " | "
//   pressrow CONTAINER N NAME  ok | no  the button NAME inside the list's shown row N (from 0);
//                                       a NAME of digits and "/" is the button's path in the row
//   error               = MESSAGE RETURN | none   the error pop-up's message (the first code
//                                       whose text it shows) and return code
//   save                = DIGEST        a digest of the save file ("none" without one)
//   quit                bye
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "net/online_client.h"
#include "screens/base/screen_id.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/rows/row_pair.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "text/language.h"
#include "turn/server_player_status_sender.h"

namespace {

using engine::testing::GameDriver;
using H = Zimo_Handler;

// The network needs a moment of real time between frames; the game's clock steps by itself.
constexpr std::chrono::milliseconds kFramePause{2};

const std::map<std::string, int H::*>& fieldTable() {
    static const std::map<std::string, int H::*> table{
        {"uID", &H::uID},
        {"worldID", &H::worldID},
        {"selectedWorldID", &H::selectedWorldID},
        {"playersJoined", &H::playersJoined},
        {"playersTotal", &H::playersTotal},
        {"gameStarted", &H::gameStarted},
        {"worldWinner", &H::worldWinner},
        {"playerTurn", &H::playerTurn},
        {"gameTurnNumber", &H::gameTurnNumber},
        {"typeOfGamePlaying", &H::typeOfGamePlaying},
        {"countrySelect1", &H::countrySelect1},
        {"countrySelect2", &H::countrySelect2},
        {"playerStatus1", &H::playerStatus1},
        {"playerStatus2", &H::playerStatus2},
        {"playerID1", &H::playerID1},
        {"playerID2", &H::playerID2},
        {"playerSkips1", &H::playerSkips1},
        {"playerSkips2", &H::playerSkips2},
        {"initiateTurn", &H::initiateTurn},
        {"totalWorlds", &H::totalWorlds},
        {"worldSelectCountryStatus", &H::worldSelectCountryStatus},
    };
    return table;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

class Player {
public:
    Player(const std::filesystem::path& serverFolder, const std::string& deviceId) {
        // The server's configuration for the clients (address, trusted certificate, secrets)
        // is the data folder's override, as a player would set it up.
        std::filesystem::copy_file(serverFolder / "kestrion.json", game_.fakes().dataFolder() / "kestrion.json",
                                   std::filesystem::copy_options::overwrite_existing);
        game_.fakes().deviceId->fixedId = deviceId;
        game_.start();
        ScreenContext& context = game_.context();
        game_.game().useServer(net::makeOnlineClient(
            *context.config, {*context.handler, context.saves, &game_.engine().services().application()},
            game_.engine().log()));
    }

    std::string run(const std::string& line) {
        std::istringstream in(line);
        std::string command, name;
        in >> command;
        if (command == "press") {
            in >> name;
            return game_.pressButton(name) ? "ok" : "no";
        }
        if (command == "type") {
            in >> name;
            std::string text;
            std::getline(in >> std::ws, text);
            game_.typeInto(name, text);
            return "ok";
        }
        if (command == "escape") {
            game_.press(engine::Key::Escape);
            return "ok";
        }
        if (command == "frames") {
            int count = 0;
            in >> count;
            for (int i = 0; i < count; ++i) frame();
            return "ok";
        }
        if (command == "wait") {
            int count = 0;
            in >> name >> count;
            const auto screen = screenNamed(name);
            if (!screen) return "unknown screen";
            for (int i = 0; i < count && !game_.shows(*screen); ++i) frame();
            return game_.shows(*screen) ? "ok" : "timeout " + shown();
        }
        if (command == "shown") return shown();
        if (command == "text") {
            in >> name;
            if (!game_.find(name)) return "missing";
            return "= " + escaped(game_.textOf(name));
        }
        if (command == "visible") {
            in >> name;
            return game_.isVisible(name) ? "yes" : "no";
        }
        if (command == "field") {
            in >> name;
            const auto it = fieldTable().find(name);
            if (it == fieldTable().end()) return "unknown field";
            return "= " + std::to_string(game_.handler().*(it->second));
        }
        if (command == "rows") {
            in >> name;
            if (!game_.find(name)) return "missing";
            return "= " + rowsText(game_.rowCells(name));
        }
        if (command == "pressrow") {
            int index = -1;
            std::string button;
            in >> name >> index >> button;
            return pressInRow(name, index, button) ? "ok" : "no";
        }
        if (command == "error") {
            if (!game_.shows(ScreenId::popErrorShow)) return "none";
            return "= " + std::to_string(shownErrorMessage()) + " " + std::to_string(popErrorShow::redirectToScreen);
        }
        if (command == "save") return "= " + saveDigest();
        return "unknown command";
    }

private:
    static std::string rowsText(const std::vector<std::vector<std::string>>& rows) {
        std::string out;
        for (const auto& cells : rows) {
            if (!out.empty()) out += " || ";
            std::string row;
            for (const std::string& cell : cells) {
                if (!row.empty()) row += " | ";
                row += escaped(cell);
            }
            out += row;
        }
        return out;
    }

    // The rows counted as the list shows them: its active children only.
    bool pressInRow(const std::string& container, int index, const std::string& button) {
        engine::GameObject* list = game_.find(container);
        if (!list || index < 0) return false;
        int shownRow = 0;
        for (std::size_t i = 0; i < list->childCount(); ++i) {
            engine::GameObject* row = list->child(i);
            if (!row->activeInHierarchy()) continue;
            if (shownRow++ != index) continue;
            // Rows copied from a template name few of their buttons: those are found by path.
            const bool path = button.find_first_not_of("0123456789/") == std::string::npos;
            engine::GameObject* target = path ? &rowElement(*row, button) : row->findDeep(button);
            auto* pressable = target ? target->getComponent<engine::Button>() : nullptr;
            if (!pressable) return false;
            const bool ran = pressable->click();
            frame();
            return ran;
        }
        return false;
    }

    // The pop-up clears its message code once shown: the code is the one whose text it shows.
    int shownErrorMessage() {
        constexpr int kLastMessageCode = 400;
        const std::string shownText = game_.textOf("popErrorShow/popupText");
        const LanguageData& texts = game_.context().language->getLanguageText();
        for (int code = 1; code <= kLastMessageCode; ++code) {
            const auto message = composeErrorMessage(code, texts, game_.handler());
            if (message && message->text == shownText) return code;
        }
        return 0;
    }

    // Whether the save file changed, without reading it in the test.
    std::string saveDigest() {
        std::ifstream file(game_.saveFile(), std::ios::binary);
        if (!file) return "none";
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        return std::to_string(bytes.size()) + ":" + std::to_string(std::hash<std::string>{}(bytes));
    }

    void frame() {
        std::this_thread::sleep_for(kFramePause);
        game_.runFrames(1);
    }

    std::string shown() {
        std::string out;
        for (ScreenId id : game_.shownScreens()) {
            if (!out.empty()) out += ' ';
            out += screenName(id);
        }
        return out.empty() ? "-" : out;
    }

    GameDriver game_;
    const ServerPlayerStatusSender statusReports_;
};

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path serverFolder;
    std::string deviceId;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--server-folder")
            serverFolder = argv[i + 1];
        else if (option == "--device")
            deviceId = argv[i + 1];
    }
    if (serverFolder.empty() || deviceId.empty()) {
        std::cerr << "usage: kestrion-test-player --server-folder DIR --device ID\n";
        return 2;
    }
    Player player(serverFolder, deviceId);
    std::cout << "ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "quit") {
            std::cout << "bye" << std::endl;
            break;
        }
        std::cout << player.run(line) << std::endl;
    }
    return 0;
}
