#pragma once
// The bodies of the fuzz harnesses, one per reader of data from outside the program. Each takes
// any bytes, reads them as its reader does and aborts when a property of the reader fails (a
// crash or a sanitizer report fails just the same). The harnesses and the corpus test both call
// them, so every saved input stays a test.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

void fuzzSaveDocument(const std::uint8_t* data, std::size_t size);
void fuzzOnlineState(const std::uint8_t* data, std::size_t size);
void fuzzCompressedData(const std::uint8_t* data, std::size_t size);
void fuzzTextTable(const std::uint8_t* data, std::size_t size);
void fuzzPreferences(const std::uint8_t* data, std::size_t size);
void fuzzConfiguration(const std::uint8_t* data, std::size_t size);
void fuzzSheetList(const std::uint8_t* data, std::size_t size);
void fuzzSavedGameTurn(const std::uint8_t* data, std::size_t size);

// The inputs fuzzSavedGameTurn has played a turn of so far: the saves the loader took.
std::size_t savedGameTurnsReached();

struct FuzzTarget {
    std::string_view reader;  // also the name of its corpus folder, fuzz/corpus/<reader>
    void (*run)(const std::uint8_t* data, std::size_t size);
};

inline constexpr std::array<FuzzTarget, 8> kFuzzTargets{{
    {"save_document", fuzzSaveDocument},
    {"online_state", fuzzOnlineState},
    {"compressed_data", fuzzCompressedData},
    {"text_table", fuzzTextTable},
    {"preferences", fuzzPreferences},
    {"configuration", fuzzConfiguration},
    {"sheet_list", fuzzSheetList},
    {"saved_game_turn", fuzzSavedGameTurn},
}};
