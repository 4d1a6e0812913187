/*
 * Maps message ids to the keys of their texts. The table is built once, on first use, and textKey
 * searches it from the front, so a caller gets a pointer to a LanguageData member and not a text.
 * Applying that key to the reader's own LanguageData gives the words, which is how one stored id
 * can appear in several languages.
 */
#include "world/canned_messages.h"

namespace canned_messages {

const std::array<CannedMessage, kCount>& table() {
    // kCount must equal the number of rows, 61 + 7 = 68. An extra row does not compile, but a
    // missing one leaves a last entry with id 0 and a null key, which textKey(0) would then find
    // instead of reaching kNoMessageText. Since messages are stored by id, renumbering a row would
    // change the text of those already sent.
    static const std::array<CannedMessage, kCount> messages{
        {{1, &LanguageData::_DIPLOMACYMESSAGE1},       {2, &LanguageData::_DIPLOMACYMESSAGE2},
         {3, &LanguageData::_DIPLOMACYMESSAGE3},       {4, &LanguageData::_DIPLOMACYMESSAGE4},
         {5, &LanguageData::_DIPLOMACYMESSAGE5},       {6, &LanguageData::_DIPLOMACYMESSAGE6},
         {7, &LanguageData::_DIPLOMACYMESSAGE7},       {8, &LanguageData::_DIPLOMACYMESSAGE8},
         {9, &LanguageData::_DIPLOMACYMESSAGE9},       {10, &LanguageData::_DIPLOMACYMESSAGE10},
         {11, &LanguageData::_DIPLOMACYMESSAGE11},     {12, &LanguageData::_DIPLOMACYMESSAGE12},
         {13, &LanguageData::_DIPLOMACYMESSAGE13},     {14, &LanguageData::_DIPLOMACYMESSAGE14},
         {15, &LanguageData::_DIPLOMACYMESSAGE15},     {16, &LanguageData::_DIPLOMACYMESSAGE16},
         {17, &LanguageData::_DIPLOMACYMESSAGE17},     {18, &LanguageData::_DIPLOMACYMESSAGE18},
         {19, &LanguageData::_DIPLOMACYMESSAGE19},     {20, &LanguageData::_DIPLOMACYMESSAGE20},
         {21, &LanguageData::_DIPLOMACYMESSAGE21},     {22, &LanguageData::_DIPLOMACYMESSAGE22},
         {23, &LanguageData::_DIPLOMACYMESSAGE23},     {24, &LanguageData::_DIPLOMACYMESSAGE24},
         {25, &LanguageData::_DIPLOMACYMESSAGE25},     {26, &LanguageData::_DIPLOMACYMESSAGE26},
         {27, &LanguageData::_DIPLOMACYMESSAGE27},     {28, &LanguageData::_DIPLOMACYMESSAGE28},
         {29, &LanguageData::_DIPLOMACYMESSAGE29},     {30, &LanguageData::_DIPLOMACYMESSAGE30},
         {31, &LanguageData::_DIPLOMACYMESSAGE31},     {32, &LanguageData::_DIPLOMACYMESSAGE32},
         {33, &LanguageData::_DIPLOMACYMESSAGE33},     {34, &LanguageData::_DIPLOMACYMESSAGE34},
         {35, &LanguageData::_DIPLOMACYMESSAGE35},     {36, &LanguageData::_DIPLOMACYMESSAGE36},
         {37, &LanguageData::_DIPLOMACYMESSAGE37},     {38, &LanguageData::_DIPLOMACYMESSAGE38},
         {39, &LanguageData::_DIPLOMACYMESSAGE39},     {40, &LanguageData::_DIPLOMACYMESSAGE40},
         {41, &LanguageData::_DIPLOMACYMESSAGE41},     {42, &LanguageData::_DIPLOMACYMESSAGE42},
         {43, &LanguageData::_DIPLOMACYMESSAGE43},     {44, &LanguageData::_DIPLOMACYMESSAGE44},
         {45, &LanguageData::_DIPLOMACYMESSAGE45},     {46, &LanguageData::_DIPLOMACYMESSAGE46},
         {47, &LanguageData::_DIPLOMACYMESSAGE47},     {48, &LanguageData::_DIPLOMACYMESSAGE48},
         {49, &LanguageData::_DIPLOMACYMESSAGE49},     {50, &LanguageData::_DIPLOMACYMESSAGE50},
         {51, &LanguageData::_DIPLOMACYMESSAGE51},     {52, &LanguageData::_DIPLOMACYMESSAGE52},
         {53, &LanguageData::_DIPLOMACYMESSAGE53},     {54, &LanguageData::_DIPLOMACYMESSAGE54},
         {55, &LanguageData::_DIPLOMACYMESSAGE55},     {56, &LanguageData::_DIPLOMACYMESSAGE56},
         {57, &LanguageData::_DIPLOMACYMESSAGE57},     {58, &LanguageData::_DIPLOMACYMESSAGE58},
         {59, &LanguageData::_DIPLOMACYMESSAGE59},     {60, &LanguageData::_DIPLOMACYMESSAGE60},
         {61, &LanguageData::_DIPLOMACYMESSAGE61},     {1000, &LanguageData::_DIPLOMACYMESSAGE1000},
         {2000, &LanguageData::_DIPLOMACYMESSAGE2000}, {3000, &LanguageData::_DIPLOMACYMESSAGE3000},
         {4000, &LanguageData::_DIPLOMACYMESSAGE4000}, {5000, &LanguageData::_DIPLOMACYMESSAGE5000},
         {6000, &LanguageData::_DIPLOMACYMESSAGE6000}, {7000, &LanguageData::_DIPLOMACYMESSAGE7000}}};
    return messages;
}

// Ids between the two groups, such as 62 or 999, get the empty choice's key. So does 8000,
// although namesACountry is true for it, because that test looks only at the lower limit.
LanguageText LanguageData::*textKey(int messageID) {
    // The first match wins, so a repeated id would hide the later row.
    for (const CannedMessage& m : table())
        if (m.id == messageID) return m.text;
    return kNoMessageText;
}

}  // namespace canned_messages
