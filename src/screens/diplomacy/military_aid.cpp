#include "screens/diplomacy/military_aid.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "state/arith.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/error_message_code.h"
#include "state/zimo_handler.h"

namespace {

using H = Zimo_Handler;
using L = LanguageData;

}  // namespace

const std::array<MilitaryAidKind, kMilitaryAidKindCount>& militaryAidKinds() {
    static const std::array<MilitaryAidKind, kMilitaryAidKindCount> kinds{{
        {&H::APCsX, &H::APCsY, &L::_GAMEDETX576, "militaryTypeAPC", "displayTextAPCs", ErrorMessageCode::AidStockApcs},
        {&H::TanksX, &H::TanksY, &L::_GAMEDETX659, "militaryTypeTanks", "displayTextTanks",
         ErrorMessageCode::AidStockTanks},
        {&H::ArtilleryX, &H::ArtilleryY, &L::_GAMEDETX57, "militaryTypeArtillery", "displayTextArtillery",
         ErrorMessageCode::AidStockArtillery},
        {&H::AntiAirX, &H::AntiAirY, &L::_GAMEDETX56, "militaryTypeAntiAir", "displayTextAntiAir",
         ErrorMessageCode::AidStockAntiAir},
        {&H::HelicoptersX, &H::HelicoptersY, &L::_GAMEDETX59, "militaryTypeHelicopters", "displayTextHelicopters",
         ErrorMessageCode::AidStockHelicopters},
        {&H::JetsX, &H::JetsY, &L::_GAMEDETX58, "militaryTypeJets", "displayTextJets", ErrorMessageCode::AidStockJets},
        {&H::ShipsX, &H::ShipsY, &L::_GAMEDETX60, "militaryTypeShips", "displayTextShips",
         ErrorMessageCode::AidStockShips},
        {&H::SubmarinesX, &H::SubmarinesY, &L::_GAMEDETX61, "militaryTypeSubmarines", "displayTextSubmarines",
         ErrorMessageCode::AidStockSubmarines},
    }};
    return kinds;
}

std::optional<int> wholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<MilitaryAidAmounts> readMilitaryAidAmounts(const std::array<std::string, kMilitaryAidKindCount>& fields) {
    MilitaryAidAmounts amounts{};
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) {
        const std::optional<int> amount = wholeNumber(fields[k]);
        if (!amount) return std::nullopt;
        amounts[k] = *amount;
    }
    return amounts;
}

int militaryAidStockError(const Zimo_Handler& h, const MilitaryAidAmounts& amounts) {
    int code = 0;
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) {
        const MilitaryAidKind& kind = militaryAidKinds()[k];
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
    h.getPlayingCountryDataY(receiver);
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) {
        if (amounts[k] < 1) continue;
        const MilitaryAidKind& kind = militaryAidKinds()[k];
        h.*kind.holdingX = clampToInt32(std::int64_t{h.*kind.holdingX} - amounts[k]);
        h.*kind.holdingY = clampToInt32(std::int64_t{h.*kind.holdingY} + amounts[k]);
    }
    h.updatePlayerCountryDataX();
    h.updatePlayerCountryDataY();

    std::vector<int> data{h.PlayerIDX};
    data.insert(data.end(), amounts.begin(), amounts.end());
    h.addDiplomacyNews(h.PlayerIDX, receiver, DiplomacyOperation::MilitaryAssistance, 0, IntArray(std::move(data)));
}
