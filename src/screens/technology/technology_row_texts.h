#pragma once
// What a row of the technology screen shows for the player's country (slot X loaded) and the
// row's price from the screen's last refresh: the one-level price, whether Buy can be pressed,
// and the price, level and information texts before the direction check.
#include <cstdint>
#include <string>

class Zimo_Handler;
struct LanguageData;
struct TechnologyRow;

namespace technologyrows {

// One level's price: stepped rows and Energy level x price once researched, the others the price.
std::int64_t oneLevelPrice(const TechnologyRow& row, const Zimo_Handler& h, std::int32_t basePrice);
// Buy checks one level's price only; a purchase of several levels may still be refused.
bool buyable(const TechnologyRow& row, const Zimo_Handler& h, std::int32_t basePrice);

// "$" and the one-level price, or "---" once there is nothing more to buy.
std::string priceText(const TechnologyRow& row, const Zimo_Handler& h, std::int32_t basePrice);
// The level as the row shows it ("12/(90)", "L2", "---", _completed, the birth rate).
std::string levelText(const LanguageData& texts, const TechnologyRow& row, const Zimo_Handler& h);
// Whether that level text comes from the language (the birth rate, _completed); figures and
// literals are shown as they are, in every language.
bool levelTextIsWorded(const TechnologyRow& row, const Zimo_Handler& h);
// The row's information, composed from its key and the country's figures.
std::string informationText(const LanguageData& texts, const TechnologyRow& row, const Zimo_Handler& h, bool canBuy);

// The forms the screen reader speaks instead: "_level 12/(90)", "_price $1,000", _completed where
// nothing is left to buy.
// The row's name, then its information; army upkeep speaks its first detail line only, and sea
// invasion its deployments straight after the heading.
std::string spokenInformation(const LanguageData& texts, const TechnologyRow& row, const Zimo_Handler& h, bool canBuy);
std::string spokenLevel(const LanguageData& texts, const TechnologyRow& row, const Zimo_Handler& h);
std::string spokenPrice(const LanguageData& texts, const TechnologyRow& row, const Zimo_Handler& h,
                        std::int32_t basePrice);

}  // namespace technologyrows
