#pragma once
// The weapons market: who sells which weapon types, each supplier's price base, the unit prices a
// buyer pays and how many units its money buys, the computer countries' choice of what to buy,
// and the texts and pictures of the suppliers and their models. No state; nothing is changed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "state/countries.h"
#include "state/random.h"

// Weapon type codes, shared by the market, the computer purchases and the economy news.
namespace WeaponTypes {
inline constexpr int Mercenaries = 1;  // black market only
inline constexpr int APCs = 2;
inline constexpr int Tanks = 3;
inline constexpr int Robots = 4;
inline constexpr int Artillery = 5;
inline constexpr int AntiAir = 6;
inline constexpr int Helicopters = 7;
inline constexpr int UAVs = 8;
inline constexpr int Jets = 9;
inline constexpr int Ships = 10;
inline constexpr int Submarines = 11;
inline constexpr int BallisticMissiles = 12;
inline constexpr int AntiBallisticMissiles = 13;
inline constexpr int AircraftCarriers = 14;
}  // namespace WeaponTypes

// Supplier identifiers (`SupplierID`): the regional suppliers are countries and go by their ids. A
// computer country may also buy from its own production under its own country id.
namespace SupplierIDs {
inline constexpr int Egypt = countries::Egypt;
inline constexpr int Iran = countries::Iran;
inline constexpr int Turkey = countries::Turkey;
inline constexpr int SaudiArabia = countries::SaudiArabia;
inline constexpr int Israel = countries::Israel;
inline constexpr int USA = 55;
inline constexpr int Russia = 56;
inline constexpr int Europe = 57;
inline constexpr int China = 58;
inline constexpr int OpenMarket = 100;
inline constexpr int OwnIndustry = 10000;
inline constexpr int BlackMarket = 10001;
}  // namespace SupplierIDs

// Positions in the array GetSupplierCosts returns; the screens copy each into the field of the
// same name.
namespace SupplierCostIndex {
inline constexpr std::size_t TankCost = 0;
inline constexpr std::size_t AntiAirCost = 1;
inline constexpr std::size_t ArtilleryCost = 2;
inline constexpr std::size_t JetCost = 3;
inline constexpr std::size_t HelicopterCost = 4;
inline constexpr std::size_t ShipCost = 5;
inline constexpr std::size_t SubmarineCost = 6;
inline constexpr std::size_t SpecialCost = 7;
inline constexpr std::size_t TankCanBuy = 8;
inline constexpr std::size_t AntiAirCanBuy = 9;
inline constexpr std::size_t ArtilleryCanBuy = 10;
inline constexpr std::size_t JetCanBuy = 11;
inline constexpr std::size_t HelicopterCanBuy = 12;
inline constexpr std::size_t ShipCanBuy = 13;
inline constexpr std::size_t SubmarineCanBuy = 14;
inline constexpr std::size_t SpecialCanBuy = 15;
inline constexpr std::size_t APCCanBuy = 16;
inline constexpr std::size_t APCCost = 17;
inline constexpr std::size_t RobotCanBuy = 18;
inline constexpr std::size_t RobotCost = 19;
inline constexpr std::size_t UAVCanBuy = 20;
inline constexpr std::size_t UAVCost = 21;
inline constexpr std::size_t BallisticCanBuy = 22;
inline constexpr std::size_t BallisticCost = 23;
inline constexpr std::size_t AntiBallisticCanBuy = 24;
inline constexpr std::size_t AntiBallisticCost = 25;
inline constexpr std::size_t AircraftCarriersCanBuy = 26;
inline constexpr std::size_t AircraftCarriersCost = 27;
inline constexpr std::size_t Count = 28;
}  // namespace SupplierCostIndex

using SupplierCosts = std::array<std::int32_t, SupplierCostIndex::Count>;

class Weapons {
public:
    // Where one weapon type's unit price and affordable count sit in SupplierCosts.
    struct CostSlots {
        std::size_t cost;
        std::size_t canBuy;
    };

    // 1 Egypt 107, 3 Iran 106, 6 Turkey 110, 10 Saudi Arabia 111, 15 Israel 112, 55 USA 113,
    // 56 Russia 111, 57 Europe 109, 58 China 112, 100 the open market 300, any other id 101.
    static int SupplierDiscount(int SupplierID);

    // Unit prices (price base less the buyer's Industry level, times the unit cost / 100 in single
    // precision, halves to even, at least 1) and the units Money buys (0 when Money is below 1 or
    // below the price). SpecialCanBuy is 1 when Money covers one special item.
    static SupplierCosts GetSupplierCosts(int SupplierID, int Industry, int Money);

    // 1 when the supplier produces the weapon type, else 0.
    static int countryProduceUnits(int SuperPowerID, int WeaponType);

    // The positions of a priced weapon type (APCs to aircraft carriers); none for mercenaries and
    // any other code.
    static std::optional<CostSlots> costSlotsOf(int WeaponType);

    // A computer country's choice of the weapon type to buy this month, from one draw 1..1000, its
    // wars, holdings and technology levels (slot X): 2-7 or 9-14, 0 for nothing.
    static int selectWeaponTypeToBuy(RandomSource& random, int CountriesAtWar, int APCsX, int TanksX, int RobotsX,
                                     int AntiAirX, int ArtilleryX, int JetsX, int HelicoptersX, int ShipsX,
                                     int SubmarinesX, int AircraftCarriersX, int BallisticMissilesX,
                                     int AntiBallisticMissilesX, int TechEnergyX, int TechRoboticsX, int TechAPCsX,
                                     int TechTanksX, int TechRobotsX, int TechAntiAirX, int TechArtilleryX,
                                     int TechJetsX, int TechHelicoptersX, int TechShipsX, int TechSubmarinesX,
                                     int TechAircraftCarriersX, bool checkIfNoSeaAccess);

    // --- texts (current language) and pictures; "" / null stand for none -------------------------
    // The text of a relation level with a supplier: 1-10 and 100, else "".
    static std::string SupplierText(int supplierRelations);
    // The name of the model of a weapon type (1-14) that the supplier sells; "" outside the table.
    static std::string SuperPowersUnitsText(int SuperPowerID, int WeaponType);
    // The name of an outside power 55-58, else "".
    static std::string CountryText(int SuperPowerID);
    // "Sprites/drawable-xxxhdpi/special_..." of an outside power 55-58, else ""; the screen loads
    // the picture.
    static std::string SuperPowersSpecialImage(int SuperPowerID);
};
