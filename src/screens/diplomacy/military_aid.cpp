/*
 * Holds the table of unit kinds that can be given away and the steps of a gift, apart from any
 * screen. Typed fields become amounts, the amounts are checked against the holdings in country
 * slot X, and sendMilitaryAid moves them to slot Y, stores both countries and adds the news. The
 * steps share one index per kind, and the sending step repeats none of the earlier checks.
 */
#include "screens/diplomacy/military_aid.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "state/arith.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/error_message_code.h"
#include "state/codes/unit_kind.h"
#include "state/handler/unit_kind_slots.h"
#include "state/zimo_handler.h"

namespace {

using L = LanguageData;

// A kind's holdings are its stock in slots X and Y.
MilitaryAidKind aidKind(UnitKind unit, LanguageText LanguageData::*name, const char* inputName, const char* holdingName,
                        int errorCode) {
    return {unitSlots(unit).x, unitSlots(unit).y, name, inputName, holdingName, errorCode};
}

}  // namespace

// The table is built on the first call and shared afterwards. Its index is also the index into
// MilitaryAidAmounts and the pop-up's fields, and it fixes the order of the amounts in the news
// data.
const std::array<MilitaryAidKind, kMilitaryAidKindCount>& militaryAidKinds() {
    static const std::array<MilitaryAidKind, kMilitaryAidKindCount> kinds{{
        aidKind(UnitKind::APCs, &L::_GAMEDETX576, "militaryTypeAPC", "displayTextAPCs", ErrorMessageCode::AidStockApcs),
        aidKind(UnitKind::Tanks, &L::_GAMEDETX659, "militaryTypeTanks", "displayTextTanks",
                ErrorMessageCode::AidStockTanks),
        aidKind(UnitKind::Artillery, &L::_GAMEDETX57, "militaryTypeArtillery", "displayTextArtillery",
                ErrorMessageCode::AidStockArtillery),
        aidKind(UnitKind::AntiAir, &L::_GAMEDETX56, "militaryTypeAntiAir", "displayTextAntiAir",
                ErrorMessageCode::AidStockAntiAir),
        aidKind(UnitKind::Helicopters, &L::_GAMEDETX59, "militaryTypeHelicopters", "displayTextHelicopters",
                ErrorMessageCode::AidStockHelicopters),
        aidKind(UnitKind::Jets, &L::_GAMEDETX58, "militaryTypeJets", "displayTextJets", ErrorMessageCode::AidStockJets),
        aidKind(UnitKind::Ships, &L::_GAMEDETX60, "militaryTypeShips", "displayTextShips",
                ErrorMessageCode::AidStockShips),
        aidKind(UnitKind::Submarines, &L::_GAMEDETX61, "militaryTypeSubmarines", "displayTextSubmarines",
                ErrorMessageCode::AidStockSubmarines),
    }};
    return kinds;
}

std::optional<int> wholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing has to end exactly at the end of the text: "12" gives 12 and "-3" gives -3, while
    // "12a" stops early and "2147483648" is out of range, so both give no value.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<MilitaryAidAmounts> readMilitaryAidAmounts(const std::array<std::string, kMilitaryAidKindCount>& fields) {
    MilitaryAidAmounts amounts{};
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) {
        const std::optional<int> amount = wholeNumber(fields[k]);
        // One unreadable field, an empty one included, rejects all eight amounts.
        if (!amount) return std::nullopt;
        amounts[k] = *amount;
    }
    return amounts;
}

int militaryAidStockError(const Zimo_Handler& h, const MilitaryAidAmounts& amounts) {
    int code = 0;
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) {
        const MilitaryAidKind& kind = militaryAidKinds()[k];
        // A later kind overwrites an earlier one's code. With 5 tanks and 3 jets held, asking for
        // 6 tanks and 4 jets reports the jets.
        if (amounts[k] >= 1 && amounts[k] > h.*kind.holdingX) code = kind.errorCode;
    }
    return code;
}

bool anyMilitaryAid(const MilitaryAidAmounts& amounts) {
    for (int amount : amounts)
        if (amount >= 1) return true;
    return false;
}

void sendMilitaryAid(Zimo_Handler& h, int receiver, const MilitaryAidAmounts& amounts) {
    // Only slot Y is loaded here; slot X must already hold the player's country.
    h.getPlayingCountryDataY(receiver);
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) {
        if (amounts[k] < 1) continue;
        const MilitaryAidKind& kind = militaryAidKinds()[k];
        // The sum is done in 64 bits and then clamped: 2147483000 held plus 1000 received would
        // not fit in an int.
        h.*kind.holdingX = clampToInt32(std::int64_t{h.*kind.holdingX} - amounts[k]);
        h.*kind.holdingY = clampToInt32(std::int64_t{h.*kind.holdingY} + amounts[k]);
    }
    h.updatePlayerCountryDataX();
    h.updatePlayerCountryDataY();

    // Nine numbers: the giver's id, then every amount in table order, zeros included. Country 7
    // giving 10 tanks stores 7, 0, 10 and six more zeros.
    std::vector<int> data{h.PlayerIDX};
    data.insert(data.end(), amounts.begin(), amounts.end());
    h.addDiplomacyNews(h.PlayerIDX, receiver, DiplomacyOperation::MilitaryAssistance, 0, IntArray(std::move(data)));
}
