#pragma once
// Codes and data layouts of the relations news rows the computer's aid acts write.
#include <cstddef>

struct AidNewsCode {
    static constexpr int MilitaryAid = 14;
    static constexpr int HelpRequest = 16;
    static constexpr int Independence = 17;
    static constexpr int MilitaryAssistance = 34;
};

// Military aid and independence: four zeros.
struct PlainAidNewsData {
    static constexpr std::size_t count = 4;
};

struct HelpRequestNewsData {
    static constexpr std::size_t enemy = 1;  // the country the supporter joined the war against, else 0
    static constexpr std::size_t helpKind = 2;
    static constexpr std::size_t amount = 3;
    static constexpr std::size_t count = 4;
};

struct AssistanceNewsData {
    static constexpr std::size_t giver = 0;
    static constexpr std::size_t APCs = 1;
    static constexpr std::size_t tanks = 2;
    static constexpr std::size_t artillery = 3;
    static constexpr std::size_t antiAir = 4;
    static constexpr std::size_t helicopters = 5;
    static constexpr std::size_t jets = 6;
    static constexpr std::size_t ships = 7;
    static constexpr std::size_t submarines = 8;
    static constexpr std::size_t count = 9;
};
