/*
 * Runs readSheetList on the input and checks the grid numbers of each entry it returns.
 */
#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "news/shipped_sheets.h"

// Every entry kept is within the grid bounds.
void fuzzSheetList(const std::uint8_t* data, std::size_t size) {
    SilentLog log;
    for (const SheetListEntry& entry : readSheetList(fuzzText(data, size), log)) {
        fuzzCheck(entry.columns >= 1 && entry.columns <= kMaxSheetCellsPerSide, "columns in bounds");
        fuzzCheck(entry.rows >= 1 && entry.rows <= kMaxSheetCellsPerSide, "rows in bounds");
        // Strictly below columns: with one column, 0 passes and 1 aborts.
        fuzzCheck(entry.skipLast >= 0 && entry.skipLast < entry.columns, "skipped cells in bounds");
    }
}
