/*
 * Pairs a plain record of one country's flag, name and force counts with the row component that
 * shows it. A record goes in through UpdateUI, or through fillWorldMilitaryPowerRow together with
 * the copied row to fill. The component's element pointers start null, so they have to be bound
 * before anything is written through them.
 */
#pragma once
// The world statistics' row: a country's flag and name and its eleven kinds of starting forces.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "screens/rows/row_pair.h"

class ScreenKit;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct WorldMilitaryPowerData {
    // The eleven counts are all plain ints, so swapped arguments still compile; call with the
    // order given here, troops first and ballistic missiles last.
    WorldMilitaryPowerData(std::string CountryFlag, std::string CountryName, int numTroops, int numReserves,
                           int numAPCs, int numTanks, int numArtillery, int numAntiAir, int numHelicopters, int numJets,
                           int numShips, int numSubmarines, int numBallisticMissiles);

    std::string CountryFlag;  // picture resource name
    std::string CountryName;
    int numTroops;
    int numReserves;
    int numAPCs;
    int numTanks;
    int numArtillery;
    int numAntiAir;
    int numHelicopters;
    int numJets;
    int numShips;
    int numSubmarines;
    int numBallisticMissiles;
};

class WorldMilitaryPowerItem : public engine::ComponentOf<WorldMilitaryPowerItem> {
public:
    engine::Image* countryFlag = nullptr;
    engine::Text* countryName = nullptr;
    engine::Text* Troops = nullptr;
    engine::Text* Reserves = nullptr;
    engine::Text* APCs = nullptr;
    engine::Text* Tanks = nullptr;
    engine::Text* Artillery = nullptr;
    engine::Text* AntiAir = nullptr;
    engine::Text* Helicopters = nullptr;
    engine::Text* Jets = nullptr;
    engine::Text* Ships = nullptr;
    engine::Text* Submarines = nullptr;
    engine::Text* BallisticMissiles = nullptr;

    void UpdateUI(const WorldMilitaryPowerData& record);

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();

    // A copy binds its slots to its own elements.
    void onCreate() override;

private:
    // Gives the addresses of the pointer members, so a caller can set them as well as read them.
    // The size 11 must follow the number of force texts above.
    std::array<engine::Text**, 11> forceSlots();
    void bindSlots();
};

void fillWorldMilitaryPowerRow(engine::GameObject& copy, const WorldMilitaryPowerData& record, const RowFill& how);
