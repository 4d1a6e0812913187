// The texts of a spy result: the acting player's view, the digest's view, and the two words of a
// row of the spy page.
#include "news/news.h"

#include <array>

#include "rules/code_texts.h"
#include "state/codes/spy_result.h"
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

// Headlines of the codes from MilitaryIntelligence to SabotageMissilesFailed, at index code.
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
// Same layout as kActorHeadlines: the code is the index and slot 0 is an unused null. An entry
// inserted in the middle would shift the headlines of all later codes.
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

// Details of the codes from MilitaryIntelligence to SatelliteFailed that are one key, at index
// code; the codes with numbers are composed below (FrameOtherCountry has no key of its own).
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
// Slot 17 is null because FrameOtherCountry is composed in digestDetail. That switch runs before
// the table is read, so a code with a case there never shows its entry from here.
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

// Ties the last index to the last code of the table, so a renumbered enum stops the build. It
// checks the declared length, not the number of keys written: a forgotten last key would still
// compile and leave a null. The digest tables are not named here and must be kept at the same
// lengths by hand.
static_assert(kActorHeadlines.size() == SpyCode::SabotageMissilesFailed + 1);
static_assert(kActorDetails.size() == SpyCode::SatelliteFailed + 1);

// Turns the null that keyByCode can return into an empty text, so callers can pass its result
// straight on.
std::string keyText(Key key) { return key ? keytext::text(key) : std::string(); }

// The key at index code of a table by code; null for a code past its end.
template <std::size_t N>
Key keyByCode(const std::array<Key, N>& byCode, std::int32_t code) {
    // The lower bound is tested while the code is still signed, and the cast happens only after it
    // passes. In a table of 21 entries, code 20 gives the last key and code 21 gives null.
    if (code < SpyCode::MilitaryIntelligence || static_cast<std::size_t>(code) >= N) return nullptr;
    // This can also be null inside the range, as at index 17 of the detail tables, so callers have
    // to handle null in either case.
    return byCode[static_cast<std::size_t>(code)];
}

// The selector piece W of codes 9 and 36: the word named, " " and the closing key; empty when
// the selector names nothing.
std::string selectorPiece(std::int32_t code, std::int32_t selector) {
    // Stays null unless the selector is in range, which is what makes the piece empty at the end.
    Key word = nullptr;
    if (code == SpyCode::SabotageTechnology) {
        static const std::array<Key, 3> kWeapons{&L::_GAMEDETX226, &L::_biological, &L::_chemical};
        // Selectors count from 1: 2 reads index 1, the _biological word, while 0 and 4 leave the
        // word null.
        if (selector >= 1 && selector <= 3) word = kWeapons[static_cast<std::size_t>(selector - 1)];
    } else {
        // Taken for every code other than SabotageTechnology; sabotageDetail passes only
        // CyberAttack besides it. The order of the keys is the meaning of the selector, so it must
        // not be rearranged.
        static const std::array<Key, 6> kTechnologies{&L::_GAMEDETX4,  &L::_GAMEDETX6,  &L::_GAMEDETX8,
                                                      &L::_GAMEDETX16, &L::_GAMEDETX44, &L::_GAMEDETX46};
        // Selector 4 reads index 3, the _GAMEDETX16 word. The upper limit has to change along with
        // the length of the table.
        if (selector >= 1 && selector <= 6) word = kTechnologies[static_cast<std::size_t>(selector - 1)];
    }
    // The closing key comes from the actor's set, yet it is used for both codes and in both views.
    return word ? compose({word, " ", &L::_spy_multi_actiontext2_9}) : std::string();
}

// Codes 9 and 36 read the same in both views.
std::string sabotageDetail(std::int32_t code, std::int32_t selector, std::int32_t number) {
    // Each view has its own detail set, but the opening here is chosen by code alone, which keeps
    // the two views identical. Both arms are written as Key so that the conditional has that type.
    Key opening =
        code == SpyCode::SabotageTechnology ? Key{&L::_spy_actionnews2_9} : Key{&L::_spy_multi_actiontext2_11};
    // The number comes before the word it belongs to. For SabotageTechnology with selector 2 and
    // number 5 the text is the opening, 5, two spaces, the _biological word and the closing key.
    // With a selector out of range nothing follows the two spaces.
    return compose({opening, " ", plain(number), "  ", selectorPiece(code, selector)});
}

// Code 40 in both views.
std::string revolutionLosses(std::int64_t troops, std::int32_t apcs, std::int32_t tanks, std::int32_t rebelsJoin) {
    // Four lines: troops, APCs, tanks and the rebels who joined. The troops are 64-bit and need
    // amountLong, while the other counts go through amount. The APC and tank lines start with the
    // same key, which is also the opening of SabotageTechnology.
    return compose({&L::_GAMEUPDATE1191, ": ", amountLong(troops), "\r\n", &L::_spy_actionnews2_9, " ",
                    &L::_GAMEDETX576, ": ", amount(apcs), "\r\n", &L::_spy_actionnews2_9, " ", &L::_GAMEDETX55, ": ",
                    amount(tanks), "\r\n", &L::_GAMEUPDATE1192, ": ", amount(rebelsJoin)});
}

std::string actorHeadline(std::int32_t code) {
    // The table wins over the switch, so a case added below for a code from 1 to 20 would never
    // run. The detail functions work the other way round, with the switch first.
    if (const Key key = keyByCode(kActorHeadlines, code)) return keyText(key);
    switch (code) {
        case SpyCode::AssassinateLeader: return keyText(&L::_GAMEDETX227);
        case SpyCode::AssassinateLeaderFailed: return keyText(&L::_spy_multi_actiontext1_22);
        case SpyCode::Satellite: return keyText(&L::_spy_multi_actiontext1_23);
        case SpyCode::SatelliteFailed: return keyText(&L::_spy_multi_actiontext1_24);
        case SpyCode::SupportRebels: return keyText(&L::_GAMEDETX230);
        case SpyCode::SupportRebelsFailed: return keyText(&L::_GAMEDETX229);
        case SpyCode::DroneReconnaissance: return keyText(&L::_GAMEDETX677);
        case SpyCode::DroneReconnaissanceFailed: return keyText(&L::_GAMEDETX675);
        case SpyCode::RigElections: return keyText(&L::_GAMEDETX884);
        case SpyCode::RigElectionsFailed: return keyText(&L::_GAMEDETX885);
        case SpyCode::InfiltrateRebels: return keyText(&L::_GAMEDETX892);
        case SpyCode::InfiltrateRebelsFailed: return keyText(&L::_GAMEDETX893);
        case SpyCode::CyberAttack: return keyText(&L::_new_update14);
        case SpyCode::CyberAttackFailed: return keyText(&L::_new_update15);
        // The two revolution headlines have two lines each, which a table of single keys could not
        // hold.
        case SpyCode::EncourageRevolution: return compose({&L::_GAMEUPDATE1187, "\r\n", &L::_GAMEUPDATE1189});
        case SpyCode::EncourageRevolutionFailed: return compose({&L::_GAMEUPDATE1188, "\r\n", &L::_GAMEUPDATE1190});
        // Code 0, negative codes and codes without a case give an empty headline.
        default: return {};
    }
}

// Built like actorHeadline, but with fewer cases: the codes for rebel support and drone
// reconnaissance are not listed, so they give an empty headline in this view.
std::string digestHeadline(std::int32_t code) {
    if (const Key key = keyByCode(kDigestHeadlines, code)) return keyText(key);
    switch (code) {
        case SpyCode::AssassinateLeader: return keyText(&L::_new_window5);
        case SpyCode::AssassinateLeaderFailed: return keyText(&L::_new_window6);
        // Success and failure share one headline here, unlike in the actor's view. The failure has
        // its own detail, the last entry of kDigestDetails.
        case SpyCode::Satellite:
        case SpyCode::SatelliteFailed: return keyText(&L::_new_window7);
        case SpyCode::RigElections: return keyText(&L::_GAMEDETX886);
        case SpyCode::RigElectionsFailed: return keyText(&L::_GAMEDETX887);
        case SpyCode::InfiltrateRebels: return keyText(&L::_GAMEDETX894);
        case SpyCode::InfiltrateRebelsFailed: return keyText(&L::_GAMEDETX895);
        case SpyCode::CyberAttack: return keyText(&L::_new_update19);
        case SpyCode::CyberAttackFailed: return keyText(&L::_new_update20);
        // The second line is the one the actor also reads on success; for a failure, the digest
        // has a second line of its own.
        case SpyCode::EncourageRevolution: return compose({&L::_GAMEUPDATE1193, "\r\n", &L::_GAMEUPDATE1189});
        case SpyCode::EncourageRevolutionFailed: return compose({&L::_GAMEUPDATE1194, "\r\n", &L::_GAMEUPDATE1195});
        default: return {};
    }
}

// Carries the figures of one result to the detail functions. GetSpyText2ByOP and GetSpyText4ByOP
// fill it by position, so reordering the fields means reordering both lists; among the 32-bit
// fields the compiler would not notice a mix-up.
struct SpyNumbers {
    // Its meaning depends on the code: a count or a sum of money for many results, the selector of
    // the word for SabotageTechnology and CyberAttack, and the target country for
    // FrameOtherCountry.
    std::int32_t shown;
    // The blamed country for FrameOtherCountry, but the number printed for SabotageTechnology and
    // CyberAttack. No other code reads it.
    std::int32_t frame;
    // 64-bit, unlike the other figures. This field and the three after it are read only for
    // EncourageRevolution.
    std::int64_t troops;
    std::int32_t apcs;
    std::int32_t tanks;
    std::int32_t rebelsJoin;
    // Read only for EncourageRevolutionFailed, which shows none of the losses.
    std::int32_t rebelsLeft;
};

// Codes that need figures are composed in the switch, and the rest fall through to the table of
// single keys. A code that gains a figure therefore only needs a case here; its table entry is
// then ignored.
std::string actorDetail(std::int32_t code, const SpyNumbers& n) {
    switch (code) {
        // The number goes through plain here but through amount in digestDetail, so the two views
        // do not share their number formatting for this code.
        case SpyCode::BombAirbase: return compose({plain(n.shown), " ", &L::_spy_multi_actiontext2_7});
        case SpyCode::SabotageTechnology:
        // The order matters: shown is the selector and frame is the printed number, despite its
        // name. Swapping them would still compile, since both are 32-bit integers.
        case SpyCode::CyberAttack: return sabotageDetail(code, n.shown, n.frame);
        case SpyCode::DamageEconomy: return compose({&L::_spy_multi_actiontext2_11, " $", amount(n.shown)});
        case SpyCode::StealMoney: return compose({&L::_spy_multi_actiontext2_13, " $", amount(n.shown)});
        case SpyCode::CauseDissension: return compose({&L::_spy_multi_actiontext2_15, " ", amount(n.shown)});
        // Both figures are country codes here and are turned into names: shown is the target and
        // frame is the country that gets the blame.
        case SpyCode::FrameOtherCountry:
            return compose({&L::_target_country, " ", Map::CountryText(n.shown), " - ", &L::_GAMEDETX543, ": ",
                            Map::CountryText(n.frame), "\r\n", &L::_GAMEDETX544});
        case SpyCode::SabotageMissiles: return compose({&L::_spy_multi_actiontext2_19, " ", amount(n.shown)});
        case SpyCode::SupportRebels: return compose({&L::_GAMEDETX231, " ", amount(n.shown)});
        case SpyCode::DroneReconnaissanceFailed: return keyText(&L::_GAMEDETX676);
        case SpyCode::InfiltrateRebels: return compose({&L::_GAMEDETX896, " ", amount(n.shown)});
        case SpyCode::EncourageRevolution: return revolutionLosses(n.troops, n.apcs, n.tanks, n.rebelsJoin);
        // Shows the rebels left instead of the losses, then a fixed second line.
        case SpyCode::EncourageRevolutionFailed:
            return compose({&L::_GAMEDETX896, ": ", amount(n.rebelsLeft), "\r\n", &L::_GAMEDETX897});
        // Covers the results that are a single key. A null entry, or a code past 24 without a case
        // above, gives an empty detail.
        default: return keyText(keyByCode(kActorDetails, code));
    }
}

// Follows the same order as actorDetail, switch before table, but words the results from the
// digest's own keys. SupportRebelsFailed, RigElectionsFailed and InfiltrateRebelsFailed have a
// detail only here, and DroneReconnaissanceFailed only in the actor's view.
std::string digestDetail(std::int32_t code, const SpyNumbers& n) {
    switch (code) {
        case SpyCode::BombAirbase: return compose({amount(n.shown), " ", &L::_spy_actionnews2_7});
        case SpyCode::SabotageTechnology:
        case SpyCode::CyberAttack: return sabotageDetail(code, n.shown, n.frame);
        case SpyCode::DamageEconomy: return compose({&L::_spy_actionnews2_11, " $", amount(n.shown)});
        case SpyCode::StealMoney: return compose({&L::_spy_actionnews2_13, " $", amount(n.shown)});
        case SpyCode::CauseDissension: return compose({&L::_spy_actionnews2_15, " ", amount(n.shown)});
        // The digest names neither country here.
        case SpyCode::FrameOtherCountry:
            // shown and frame are left unread; the spaces and the colon stand where the actor's
            // text has the two names.
            return compose({&L::_target_country, "  - ", &L::_GAMEDETX543, ": \r\n", &L::_GAMEDETX544});
        case SpyCode::SabotageMissiles: return compose({&L::_spy_actionnews2_19, " ", amount(n.shown)});
        // The digest adds a closing word after the count, here and for InfiltrateRebels; the
        // actor's text ends with the number.
        case SpyCode::SupportRebels: return compose({&L::_GAMEDETX236, " ", amount(n.shown), " ", &L::_GAMEDETX3});
        case SpyCode::SupportRebelsFailed: return keyText(&L::_GAMEDETX398);
        case SpyCode::RigElectionsFailed: return keyText(&L::_GAMEDETX888);
        case SpyCode::InfiltrateRebels: return compose({&L::_GAMEDETX896, " ", amount(n.shown), " ", &L::_GAMEDETX3});
        case SpyCode::InfiltrateRebelsFailed: return keyText(&L::_GAMEDETX897);
        case SpyCode::EncourageRevolution: return revolutionLosses(n.troops, n.apcs, n.tanks, n.rebelsJoin);
        case SpyCode::EncourageRevolutionFailed:
            // The first line matches the actor's, but the second reuses the key found at index 22
            // of kDigestDetails.
            return compose({&L::_GAMEDETX896, ": ", amount(n.rebelsLeft), "\r\n", &L::_spy_actionnews2_22});
        default: return keyText(keyByCode(kDigestDetails, code));
    }
}

}  // namespace

// The number in the four names selects the text: 1 and 2 are the actor's headline and detail, 3
// and 4 those of the digest.
std::string News::GetSpyText1ByOP(std::int32_t nsNews) { return finish(actorHeadline(nsNews)); }

std::string News::GetSpyText3ByOP(std::int32_t nsNews) { return finish(digestHeadline(nsNews)); }

// Takes every figure that some code might need; actorDetail reads only those that belong to
// nsNews, so the others have no effect on the text.
std::string News::GetSpyText2ByOP(std::int32_t nsNews, std::int32_t SpyDataShow, std::int32_t frameCountry,
                                  std::int64_t TroopsLost, std::int32_t APCsLost, std::int32_t TanksLost,
                                  std::int32_t RebelsJoin, std::int32_t RebelsLeft) {
    // The braces fill SpyNumbers in field order. TroopsLost must stay third, the place of the only
    // 64-bit field.
    return finish(
        actorDetail(nsNews, {SpyDataShow, frameCountry, TroopsLost, APCsLost, TanksLost, RebelsJoin, RebelsLeft}));
}

// Same parameters in the same order as GetSpyText2ByOP, so one record can feed both views; only
// the wording differs.
std::string News::GetSpyText4ByOP(std::int32_t nsNews, std::int32_t SpyDataShow, std::int32_t frameCountry,
                                  std::int64_t TroopsLost, std::int32_t APCsLost, std::int32_t TanksLost,
                                  std::int32_t RebelsJoin, std::int32_t RebelsLeft) {
    return finish(
        digestDetail(nsNews, {SpyDataShow, frameCountry, TroopsLost, APCsLost, TanksLost, RebelsJoin, RebelsLeft}));
}

// The spy page names a result only with its mission's name.
std::string News::CheckSpyType(std::int32_t SpyType) {
    const SpyResultRow* row = spyResultRow(SpyType);
    // A code without a row gives an empty name, which also keeps the null pointer from being read.
    return row ? finish(code_texts::textNamed(row->missionKey)) : std::string();
}

// Takes the same result code as CheckSpyType, not a separate status value: success or failure is
// read from the row of that code.
std::string News::CheckSpyNewsStatus(std::int32_t SpyStatus) {
    const SpyResultRow* row = spyResultRow(SpyStatus);
    // The null test has to come first, since the second test reads the row. A row without a
    // mission name gets no status either.
    if (!row || row->missionKey.empty()) return {};
    return finish(keyText(row->success ? Key{&L::_new_window2} : Key{&L::_new_window3}));
}
