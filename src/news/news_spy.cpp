// The texts of a spy result: the acting player's view, the digest's view, and the two words of a
// row of the spy page.
#include "news/news.h"

#include <array>

#include "text/key_text.h"
#include "world/map.h"

namespace {

using L = LanguageData;
using keytext::amount;
using keytext::amountLong;
using keytext::compose;
using keytext::finish;
using keytext::Key;
using keytext::plain;

// Headlines of the codes 1 to 20, at index code.
const std::array<Key, 21> kActorHeadlines{nullptr,
                                          &L::_spy_multi_actiontext1_1,
                                          &L::_spy_multi_actiontext1_2,
                                          &L::_spy_multi_actiontext1_3,
                                          &L::_spy_multi_actiontext1_4,
                                          &L::_spy_multi_actiontext1_5,
                                          &L::_spy_multi_actiontext1_6,
                                          &L::_spy_multi_actiontext1_7,
                                          &L::_spy_multi_actiontext1_8,
                                          &L::_spy_multi_actiontext1_9,
                                          &L::_spy_multi_actiontext1_10,
                                          &L::_spy_multi_actiontext1_11,
                                          &L::_spy_multi_actiontext1_12,
                                          &L::_spy_multi_actiontext1_13,
                                          &L::_spy_multi_actiontext1_14,
                                          &L::_spy_multi_actiontext1_15,
                                          &L::_spy_multi_actiontext1_16,
                                          &L::_spy_multi_actiontext1_17,
                                          &L::_spy_multi_actiontext1_18,
                                          &L::_spy_multi_actiontext1_19,
                                          &L::_spy_multi_actiontext1_20};
const std::array<Key, 21> kDigestHeadlines{nullptr,
                                           &L::_spy_actiontext1_1,
                                           &L::_spy_actiontext1_2,
                                           &L::_spy_actiontext1_3,
                                           &L::_spy_actiontext1_4,
                                           &L::_spy_actiontext1_5,
                                           &L::_spy_actiontext1_6,
                                           &L::_spy_actiontext1_7,
                                           &L::_spy_actiontext1_8,
                                           &L::_spy_actiontext1_9,
                                           &L::_spy_actiontext1_10,
                                           &L::_spy_actiontext1_11,
                                           &L::_spy_actiontext1_12,
                                           &L::_spy_actiontext1_13,
                                           &L::_spy_actiontext1_14,
                                           &L::_spy_actiontext1_15,
                                           &L::_spy_actiontext1_16,
                                           &L::_spy_actiontext1_17,
                                           &L::_spy_actiontext1_18,
                                           &L::_spy_actiontext1_19,
                                           &L::_spy_actiontext1_20};

// Details of the codes 1 to 24 that are one key, at index code; the codes with numbers are
// composed below (17 has no key of its own).
const std::array<Key, 25> kActorDetails{nullptr,
                                        &L::_spy_multi_actiontext2_1,
                                        &L::_spy_multi_actiontext2_2,
                                        &L::_spy_multi_actiontext2_3,
                                        &L::_spy_multi_actiontext2_4,
                                        &L::_spy_multi_actiontext2_5,
                                        &L::_spy_multi_actiontext2_6,
                                        &L::_spy_multi_actiontext2_7,
                                        &L::_spy_multi_actiontext2_8,
                                        &L::_spy_multi_actiontext2_9,
                                        &L::_spy_multi_actiontext2_10,
                                        &L::_spy_multi_actiontext2_11,
                                        &L::_spy_multi_actiontext2_12,
                                        &L::_spy_multi_actiontext2_13,
                                        &L::_spy_multi_actiontext2_14,
                                        &L::_spy_multi_actiontext2_15,
                                        &L::_spy_multi_actiontext2_16,
                                        nullptr,
                                        &L::_spy_multi_actiontext2_18,
                                        &L::_spy_multi_actiontext2_19,
                                        &L::_spy_multi_actiontext2_20,
                                        &L::_spy_multi_actiontext2_21,
                                        &L::_spy_multi_actiontext2_22,
                                        &L::_spy_multi_actiontext2_23,
                                        &L::_spy_multi_actiontext2_24};
const std::array<Key, 25> kDigestDetails{nullptr,
                                         &L::_spy_actionnews2_1,
                                         &L::_spy_actionnews2_2,
                                         &L::_spy_actionnews2_3,
                                         &L::_spy_actionnews2_4,
                                         &L::_spy_actionnews2_5,
                                         &L::_spy_actionnews2_6,
                                         &L::_spy_actionnews2_7,
                                         &L::_spy_actionnews2_8,
                                         &L::_spy_actionnews2_9,
                                         &L::_spy_actionnews2_10,
                                         &L::_spy_actionnews2_11,
                                         &L::_spy_actionnews2_12,
                                         &L::_spy_actionnews2_13,
                                         &L::_spy_actionnews2_14,
                                         &L::_spy_actionnews2_15,
                                         &L::_spy_actionnews2_16,
                                         nullptr,
                                         &L::_spy_actionnews2_18,
                                         &L::_spy_actionnews2_19,
                                         &L::_spy_actionnews2_20,
                                         &L::_spy_actionnews2_21,
                                         &L::_spy_actionnews2_22,
                                         &L::_spy_actionnews2_23,
                                         &L::_spy_actionnews2_24};

std::string keyText(Key key) { return key ? keytext::text(key) : std::string(); }

// The selector piece W of codes 9 and 36: the word named, " " and the closing key; empty when
// the selector names nothing.
std::string selectorPiece(std::int32_t code, std::int32_t selector) {
    Key word = nullptr;
    if (code == 9) {
        static const std::array<Key, 3> kWeapons{&L::_GAMEDETX226, &L::_biological, &L::_chemical};
        if (selector >= 1 && selector <= 3) word = kWeapons[static_cast<std::size_t>(selector - 1)];
    } else {
        static const std::array<Key, 6> kTechnologies{&L::_GAMEDETX4,  &L::_GAMEDETX6,  &L::_GAMEDETX8,
                                                      &L::_GAMEDETX16, &L::_GAMEDETX44, &L::_GAMEDETX46};
        if (selector >= 1 && selector <= 6) word = kTechnologies[static_cast<std::size_t>(selector - 1)];
    }
    return word ? compose({word, " ", &L::_spy_multi_actiontext2_9}) : std::string();
}

// Codes 9 and 36 read the same in both views.
std::string sabotageDetail(std::int32_t code, std::int32_t selector, std::int32_t number) {
    Key opening = code == 9 ? Key{&L::_spy_actionnews2_9} : Key{&L::_spy_multi_actiontext2_11};
    return compose({opening, " ", plain(number), "  ", selectorPiece(code, selector)});
}

// Code 40 in both views.
std::string revolutionLosses(std::int64_t troops, std::int32_t apcs, std::int32_t tanks, std::int32_t rebelsJoin) {
    return compose({&L::_GAMEUPDATE1191, ": ", amountLong(troops), "\r\n", &L::_spy_actionnews2_9, " ",
                    &L::_GAMEDETX576, ": ", amount(apcs), "\r\n", &L::_spy_actionnews2_9, " ", &L::_GAMEDETX55, ": ",
                    amount(tanks), "\r\n", &L::_GAMEUPDATE1192, ": ", amount(rebelsJoin)});
}

std::string actorHeadline(std::int32_t code) {
    if (code >= 1 && code <= 20) return keyText(kActorHeadlines[static_cast<std::size_t>(code)]);
    switch (code) {
        case 21: return keyText(&L::_GAMEDETX227);
        case 22: return keyText(&L::_spy_multi_actiontext1_22);
        case 23: return keyText(&L::_spy_multi_actiontext1_23);
        case 24: return keyText(&L::_spy_multi_actiontext1_24);
        case 26: return keyText(&L::_GAMEDETX230);
        case 27: return keyText(&L::_GAMEDETX229);
        case 30: return keyText(&L::_GAMEDETX677);
        case 31: return keyText(&L::_GAMEDETX675);
        case 32: return keyText(&L::_GAMEDETX884);
        case 33: return keyText(&L::_GAMEDETX885);
        case 34: return keyText(&L::_GAMEDETX892);
        case 35: return keyText(&L::_GAMEDETX893);
        case 36: return keyText(&L::_new_update14);
        case 37: return keyText(&L::_new_update15);
        case 40: return compose({&L::_GAMEUPDATE1187, "\r\n", &L::_GAMEUPDATE1189});
        case 41: return compose({&L::_GAMEUPDATE1188, "\r\n", &L::_GAMEUPDATE1190});
        default: return {};
    }
}

std::string digestHeadline(std::int32_t code) {
    if (code >= 1 && code <= 20) return keyText(kDigestHeadlines[static_cast<std::size_t>(code)]);
    switch (code) {
        case 21: return keyText(&L::_new_window5);
        case 22: return keyText(&L::_new_window6);
        case 23:
        case 24: return keyText(&L::_new_window7);
        case 32: return keyText(&L::_GAMEDETX886);
        case 33: return keyText(&L::_GAMEDETX887);
        case 34: return keyText(&L::_GAMEDETX894);
        case 35: return keyText(&L::_GAMEDETX895);
        case 36: return keyText(&L::_new_update19);
        case 37: return keyText(&L::_new_update20);
        case 40: return compose({&L::_GAMEUPDATE1193, "\r\n", &L::_GAMEUPDATE1189});
        case 41: return compose({&L::_GAMEUPDATE1194, "\r\n", &L::_GAMEUPDATE1195});
        default: return {};
    }
}

struct SpyNumbers {
    std::int32_t shown;
    std::int32_t frame;
    std::int64_t troops;
    std::int32_t apcs;
    std::int32_t tanks;
    std::int32_t rebelsJoin;
    std::int32_t rebelsLeft;
};

std::string actorDetail(std::int32_t code, const SpyNumbers& n) {
    switch (code) {
        case 7: return compose({plain(n.shown), " ", &L::_spy_multi_actiontext2_7});
        case 9:
        case 36: return sabotageDetail(code, n.shown, n.frame);
        case 11: return compose({&L::_spy_multi_actiontext2_11, " $", amount(n.shown)});
        case 13: return compose({&L::_spy_multi_actiontext2_13, " $", amount(n.shown)});
        case 15: return compose({&L::_spy_multi_actiontext2_15, " ", amount(n.shown)});
        case 17:
            return compose({&L::_target_country, " ", Map::CountryText(n.shown), " - ", &L::_GAMEDETX543, ": ",
                            Map::CountryText(n.frame), "\r\n", &L::_GAMEDETX544});
        case 19: return compose({&L::_spy_multi_actiontext2_19, " ", amount(n.shown)});
        case 26: return compose({&L::_GAMEDETX231, " ", amount(n.shown)});
        case 31: return keyText(&L::_GAMEDETX676);
        case 34: return compose({&L::_GAMEDETX896, " ", amount(n.shown)});
        case 40: return revolutionLosses(n.troops, n.apcs, n.tanks, n.rebelsJoin);
        case 41: return compose({&L::_GAMEDETX896, ": ", amount(n.rebelsLeft), "\r\n", &L::_GAMEDETX897});
        default:
            if (code >= 1 && code <= 24) return keyText(kActorDetails[static_cast<std::size_t>(code)]);
            return {};
    }
}

std::string digestDetail(std::int32_t code, const SpyNumbers& n) {
    switch (code) {
        case 7: return compose({amount(n.shown), " ", &L::_spy_actionnews2_7});
        case 9:
        case 36: return sabotageDetail(code, n.shown, n.frame);
        case 11: return compose({&L::_spy_actionnews2_11, " $", amount(n.shown)});
        case 13: return compose({&L::_spy_actionnews2_13, " $", amount(n.shown)});
        case 15: return compose({&L::_spy_actionnews2_15, " ", amount(n.shown)});
        // The digest names neither country here.
        case 17: return compose({&L::_target_country, "  - ", &L::_GAMEDETX543, ": \r\n", &L::_GAMEDETX544});
        case 19: return compose({&L::_spy_actionnews2_19, " ", amount(n.shown)});
        case 26: return compose({&L::_GAMEDETX236, " ", amount(n.shown), " ", &L::_GAMEDETX3});
        case 27: return keyText(&L::_GAMEDETX398);
        case 33: return keyText(&L::_GAMEDETX888);
        case 34: return compose({&L::_GAMEDETX896, " ", amount(n.shown), " ", &L::_GAMEDETX3});
        case 35: return keyText(&L::_GAMEDETX897);
        case 40: return revolutionLosses(n.troops, n.apcs, n.tanks, n.rebelsJoin);
        case 41: return compose({&L::_GAMEDETX896, ": ", amount(n.rebelsLeft), "\r\n", &L::_spy_actionnews2_22});
        default:
            if (code >= 1 && code <= 24) return keyText(kDigestDetails[static_cast<std::size_t>(code)]);
            return {};
    }
}

Key missionName(std::int32_t code) {
    switch (code) {
        case 1:
        case 2: return &L::_spy_mission1;
        case 3:
        case 4: return &L::_spy_mission2;
        case 5:
        case 6: return &L::_spy_mission3;
        case 7:
        case 8: return &L::_spy_mission4;
        case 9:
        case 10: return &L::_spy_mission5;
        case 11:
        case 12: return &L::_spy_mission6;
        case 13:
        case 14: return &L::_spy_mission7;
        case 15:
        case 16: return &L::_spy_mission8;
        case 17:
        case 18: return &L::_GAMEDETX528;
        case 19:
        case 20: return &L::_spy_mission10;
        case 21:
        case 22: return &L::_spy_mission11;
        case 23:
        case 24: return &L::_launch_satellite;
        case 26:
        case 27: return &L::_GAMEDETX194;
        case 32:
        case 33: return &L::_GAMEDETX881;
        case 34:
        case 35: return &L::_GAMEDETX889;
        case 36:
        case 37: return &L::_new_update11;
        case 38:
        case 39: return &L::_new_update5;
        case 40:
        case 41: return &L::_GAMEUPDATE1029;
        default: return nullptr;
    }
}

}  // namespace

std::string News::GetSpyText1ByOP(std::int32_t nsNews) { return finish(actorHeadline(nsNews)); }

std::string News::GetSpyText3ByOP(std::int32_t nsNews) { return finish(digestHeadline(nsNews)); }

std::string News::GetSpyText2ByOP(std::int32_t nsNews, std::int32_t SpyDataShow, std::int32_t frameCountry,
                                  std::int64_t TroopsLost, std::int32_t APCsLost, std::int32_t TanksLost,
                                  std::int32_t RebelsJoin, std::int32_t RebelsLeft) {
    return finish(
        actorDetail(nsNews, {SpyDataShow, frameCountry, TroopsLost, APCsLost, TanksLost, RebelsJoin, RebelsLeft}));
}

std::string News::GetSpyText4ByOP(std::int32_t nsNews, std::int32_t SpyDataShow, std::int32_t frameCountry,
                                  std::int64_t TroopsLost, std::int32_t APCsLost, std::int32_t TanksLost,
                                  std::int32_t RebelsJoin, std::int32_t RebelsLeft) {
    return finish(
        digestDetail(nsNews, {SpyDataShow, frameCountry, TroopsLost, APCsLost, TanksLost, RebelsJoin, RebelsLeft}));
}

std::string News::CheckSpyType(std::int32_t SpyType) { return finish(keyText(missionName(SpyType))); }

std::string News::CheckSpyNewsStatus(std::int32_t SpyStatus) {
    const bool success = (SpyStatus >= 1 && SpyStatus <= 23 && SpyStatus % 2 == 1) || SpyStatus == 26 ||
                         SpyStatus == 32 || SpyStatus == 34 || SpyStatus == 36 || SpyStatus == 38 || SpyStatus == 40;
    const bool failure = (SpyStatus >= 2 && SpyStatus <= 24 && SpyStatus % 2 == 0) || SpyStatus == 27 ||
                         SpyStatus == 33 || SpyStatus == 35 || SpyStatus == 37 || SpyStatus == 39 || SpyStatus == 41;
    if (success) return finish(keyText(&L::_new_window2));
    if (failure) return finish(keyText(&L::_new_window3));
    return {};
}
