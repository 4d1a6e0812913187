/*
 * Converts between a border row and the six static columns of Borders, so a rule can reach country
 * k by its id instead of computing offsets. A rule splits a row, changes the columns and joins
 * them into a new row. The columns are shared, so splitting another row before joining loses the
 * first one's changes.
 */
#include "world/border_columns.h"

#include "world/borders.h"
#include "world/map_rows.h"

namespace world {

namespace {

using countries::kByCountry;

// The order of the six entries of one country's group.
enum BorderEntry : std::size_t { Flag, Troops, Tanks, Artillery, APCs, Robots, EntriesPerCountry };

std::array<countries::ByCountry<int>*, EntriesPerCountry> columns() {
    return {&Borders::BorderCountryID,   &Borders::BTroopsCountry, &Borders::BTanksCountry,
            &Borders::BArtilleryCountry, &Borders::BAPCCountry,    &Borders::BRobotsCountry};
}

}  // namespace

void splitBorderRow(const IntArray& row) {
    const auto cols = columns();
    for (std::size_t k = 0; k < kByCountry; ++k) {
        // The tanks of country 3, for example, are entry 6 * 3 + 2 = 20.
        for (std::size_t e = 0; e < EntriesPerCountry; ++e)
            (*cols[e])[k] = entry(row, static_cast<int>(EntriesPerCountry * k + e));
    }
}

IntArray joinBorderRow() {
    const auto cols = columns();
    IntArray row = IntArray::zeros(Borders::kBorderRowSize);
    for (std::size_t k = 0; k < kByCountry; ++k) {
        for (std::size_t e = 0; e < EntriesPerCountry; ++e) row[EntriesPerCountry * k + e] = (*cols[e])[k];
    }
    return row;
}

}  // namespace world
