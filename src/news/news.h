#pragma once
// The sentences of the news digest and of the result screens, composed from the texts of keys
// in the current language, literal separators and numbers. No state: every call reads only its
// arguments and the current table. The screens join names around them and pass the whole
// through Language::checkLanguageDirection; nothing here shapes right-to-left text.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/resources/resources.h"
#include "engine/resources/texture.h"

class News {
public:
    // --- relations: a diplomatic operation (relations news code 1 to 34) ---------------------------
    static std::string RelationsNewsText1(std::int32_t relationsTypeText);
    // extraData1 to 5 are read by code 34 only (anti-air, helicopters, jets, ships, submarines).
    static std::string RelationsNewsText2(std::int32_t relationsTypeText, std::int32_t opCeaseFireData,
                                          std::int32_t opThreatenData, std::int32_t sendingMoneyAmount,
                                          std::int32_t extraData1, std::int32_t extraData2, std::int32_t extraData3,
                                          std::int32_t extraData4, std::int32_t extraData5);

    // --- espionage: a spy result code (1 to 41) ----------------------------------------------------
    // The acting player's view: headline and detail.
    static std::string GetSpyText1ByOP(std::int32_t nsNews);
    static std::string GetSpyText2ByOP(std::int32_t nsNews, std::int32_t SpyDataShow, std::int32_t frameCountry,
                                       std::int64_t TroopsLost, std::int32_t APCsLost, std::int32_t TanksLost,
                                       std::int32_t RebelsJoin, std::int32_t RebelsLeft);
    // The digest's view: headline and detail.
    static std::string GetSpyText3ByOP(std::int32_t nsNews);
    static std::string GetSpyText4ByOP(std::int32_t nsNews, std::int32_t SpyDataShow, std::int32_t frameCountry,
                                       std::int64_t TroopsLost, std::int32_t APCsLost, std::int32_t TanksLost,
                                       std::int32_t RebelsJoin, std::int32_t RebelsLeft);
    // The mission's name and its success or failure word, for a row of the spy page.
    static std::string CheckSpyType(std::int32_t SpyType);
    static std::string CheckSpyNewsStatus(std::int32_t SpyStatus);

    // --- economy: one purchase (kind 1 budget technology, 2 weapons, 3 military technology) --------
    // Makes one draw from the presentation generator whenever Supplier is not countryID, whatever the
    // kind: which of two verbs the sentence uses.
    static std::string EconomyNewsText(std::int32_t Type, std::int32_t Data, std::int32_t Quantity,
                                       std::int32_t Supplier, std::int32_t countryID);

    // --- general news: an event of one country (general news code) ---------------------------------
    static std::string generalNewsText(std::int32_t newsType, std::int32_t newsData);
    // The resource name of the code's picture: a world mission's own, else the general one.
    static std::string generalNewsImageName(std::int32_t missionImage);
    // The picture itself; null when the resources lack it.
    static std::shared_ptr<const engine::Texture> generalNewsImage(std::int32_t missionImage,
                                                                   engine::Resources& resources);

    // --- war: an action code (WarType), its outcome and battle values ------------------------------
    // WarWin 1 or more is a success, 0 a failure, below 0 no outcome. X is the attacker's name, Y the
    // target's, C the target's capital, all in the current language.
    // The attacker's own sentence; TechnologyType is the ready piece naming what was destroyed
    // ("0" for none).
    static std::string TitleTextAttacker(std::int32_t MissionType, const std::string& CountryNameX,
                                         const std::string& CountryNameY, const std::string& TargetCapital,
                                         const std::string& TechnologyType, std::int32_t WarWin, std::int32_t BlockadeX,
                                         std::int32_t BlockadeY, std::int32_t targetCountryFrame);
    // The digest's sentence; TechnologyType selects what was destroyed, WarWinPlayerXInvade and
    // LevelWinning tell the total wars' outcome (and for the cyber attack the levels removed).
    static std::string TitleTextWarShow(std::int32_t MissionType, const std::string& CountryNameX,
                                        const std::string& CountryNameY, const std::string& TargetCapital,
                                        std::int32_t TechnologyType, std::int32_t WarWin, std::int32_t BlockadeX,
                                        std::int32_t BlockadeY, std::int32_t WarWinPlayerXInvade,
                                        std::int32_t LevelWinning, std::int32_t targetCountryFrame);
    // The result word: the success word only for exactly 1.
    static std::string AttackTextStatus(std::int32_t WarWin);
    static std::string SuperPowersNewsText(std::int64_t CiviliansLost);
    // A military technology 1 to 13 lowered by a cyber attack, with the levels removed.
    static std::string technologyDestroyedText(std::int32_t TechnologyType, std::int32_t destroyData);
    // The weapons facility, and the industry, that a bombing destroyed (chemical, then banks, win).
    static std::string facilityTypeDestroyedText(std::int32_t NuclearLostY, std::int32_t BiologicalLostY,
                                                 std::int32_t ChemicalLostY);
    static std::string industryTypeDestroyedText(std::int32_t IndustryLostY, std::int32_t MilitaryIndustryLostY,
                                                 std::int32_t BanksLostY);
    // The warhead of a ballistic launch (BallisticWarHead 1 to 5).
    static std::string WarHeadText(std::int32_t WarHeadType);
    static std::string MoneyDestroyedText(std::int64_t MoneyLostY);
};
