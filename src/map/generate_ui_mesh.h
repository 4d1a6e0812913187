#pragma once
// The map object: builds the drawn map from the outline records (a rounded gradient background,
// one filled and bordered shape per country piece, the grey lands, one label per country),
// recolours it from the owners whenever its handler's updateMapUI is set, and shows the labels
// once the player has zoomed in far enough.
//
// The records are built inside the first steps of the build routines when the object is first
// shown; the screen objects are made in one final build on its first frame.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/material.h"
#include "map/country.h"
#include "map/map_area.h"

namespace engine {
class GameObject;
}
class Zimo_Handler;

class GenerateUIMesh : public engine::ComponentOf<GenerateUIMesh>, public MapArea {
public:
    struct GenerateCountryUIObject {
        std::shared_ptr<Country> country;  // shared with `countries`
        engine::GameObject* UIObject = nullptr;
        engine::GameObject* UIObjectText = nullptr;
    };

    GenerateUIMesh() = default;
    // Given before the component is attached, so an active map builds from it on its first enable.
    explicit GenerateUIMesh(Zimo_Handler& drawn) : handler(&drawn) {}

    // The game the map draws; without one it builds no countries and recolours nothing.
    Zimo_Handler* handler = nullptr;

    // Settings; gradient colours as a design tool writes them (0 to 255, alpha 0 to 1).
    engine::Color mapColorStart{51, 152, 204, 1};
    engine::Color mapColorEnd{37, 78, 181, 1};
    std::shared_ptr<engine::Material> mapMaterial;  // made from the gradient shader when unset
    std::optional<std::string> countryTextFont;     // unset: the engine's built-in font
    // mapSize (of MapArea, where the zoom reads it): the map's width and height.
    // Where the built map lies in its parent: the position of its centre from the parent's top
    // left corner, and its scale (negative y: the outlines are drawn with y up).
    engine::Vec2 mapPosition{644, -353};
    engine::Vec2 mapScale{2.1f, -1.1f};
    float BorderCornerRadius = 30;

    // Empty when the country shader could not be found.
    std::string countryShader;
    // The records in drawing order. Class-wide, but emptied at the start of every build, so it
    // holds one map's records and does not grow with each new map object.
    static std::vector<std::shared_ptr<Country>> countries;
    static int loadCountriesNumber;
    std::vector<GenerateCountryUIObject> generatedObjects;
    bool isShowingCountryLabel = false;
    bool HasStartedCountriesGenerate = false;
    bool HasRanFinalCountryGenerate = false;
    engine::GameObject* panel = nullptr;

    // The font size of a label is this many times its record's txtSize, at the inverse scale.
    static constexpr int kLabelFontFactor = 4;
    // Panel scale from which the labels show.
    static constexpr float kLabelZoom = 3.0f;

    void loadCountries();
    engine::Routine countriesGenerate1();
    engine::Routine countriesGenerate2();
    engine::Routine countriesGenerate3();
    engine::Routine countriesGenerate4();
    engine::Routine countriesGenerate5();
    engine::Routine countriesGenerate6();
    engine::Routine countriesGenerate7();
    engine::Routine countriesGenerate8();
    engine::Routine countriesGenerate9();
    void FinalCountriesGenerate();
    void GenerateMap();
    void GenerateCountries();
    engine::GameObject* GenerateCountryText(engine::Vec2 pos, engine::GameObject& parent, const Country& c);
    void ShowCountryLabelText(bool value);
    engine::Routine updateCountryUI();
    // The map's colour reader (GameMapDraw::colorFromHex), under the name the screens know it by.
    static engine::Color SetColorBasedOnHex(const std::string& HexColorCode);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    engine::Routine emptyBuildStep();
};
