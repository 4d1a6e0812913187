/*
 * Builds the outline records of the map. Each country function passes its fixed shape, label place
 * and border to build, which adds what depends on the game: fill colour, label text and label
 * colour. A record is a snapshot, so a change of owner, zombies or language shows only in a newly
 * built one. GrayCountries fills its record directly, as that land takes no id or owner.
 */
#include "map/game_map_draw.h"

#include <array>
#include <cctype>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "map/outline_point.h"
#include "state/codes/relation_entry.h"
#include "state/constants.h"
#include "state/countries.h"
#include "text/language.h"
#include "world/map.h"

namespace {

#include "map/game_map_outlines.inc"

// A label on the country's colour: white where the table says its colour is dark, else black.
bool takesWhiteLabel(int countryID) { return countries::isCountry(countryID) && countries::of(countryID).whiteLabel; }

// The outline record of a country bears the name its table row gives.
std::string_view outlineOf(int countryID) { return countries::of(countryID).outline; }

// The country functions fill this by position, so moving a field means changing their brace lists
// as well. The name and the point spans are only views; build copies what the record keeps.
struct CountryOutline {
    std::string_view name;
    engine::Vec2 txtLocation;
    int txtSize;
    float borderSize;
    bool labelled;
    std::span<const OutlinePoint> main;
    std::vector<std::span<const OutlinePoint>> extras;
};

// Appends, so points already in the list stay in front. The table coordinates become floats here.
void appendPoints(PointList& to, std::span<const OutlinePoint> from) {
    to.reserve(to.size() + from.size());
    for (OutlinePoint p : from) to.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
}

void addPieces(Country& c, std::span<const OutlinePoint> main,
               const std::vector<std::span<const OutlinePoint>>& extras) {
    appendPoints(*c.pathPoints, main);
    for (auto piece : extras) {
        // A fresh piece each time round gives each one its own point list. Moving it hands that
        // list over, so the object could not be filled again afterwards.
        ExtraPath extra;
        appendPoints(*extra.pathPoints, piece);
        c.extraPathpoint.push_back(std::move(extra));
    }
}

// The zombie value affects only the fill; label text and label colour follow the id and the owner
// alone.
Country build(const CountryOutline& o, int CountryID, int CountryOwn, int ZombiesCountry) {
    Country c;
    c.name = std::string(o.name);
    c.color = GameMapDraw::colorFromHex(GameMapDraw::getCountryColor(CountryID, CountryOwn, ZombiesCountry));
    c.txtColor = GameMapDraw::getCountryTextColor(CountryID, CountryOwn);
    c.txtLocation = o.txtLocation;
    c.txtSize = o.txtSize;
    if (!o.labelled) {
        // An empty string means no label, whereas leaving txtName unset would show the object's
        // name.
        c.txtName = "";
    } else {
        // Above OwnershipBase the label is made from the ownership value, otherwise from the
        // country's own id.
        std::string label =
            CountryOwn > RelationEntry::OwnershipBase ? Map::OwnerCountryText(CountryOwn) : Map::CountryText(CountryID);
        // The language is read now and the finished text stored. The leading space is added first,
        // so it passes through the direction step with the label.
        c.txtName = Language::checkLanguageDirection(Language::GlobalLanguageVariable, " " + label);
    }
    c.BorderColor = engine::Color::black();
    c.countryID = CountryID;
    c.BorderSize = o.borderSize;
    addPieces(c, o.main, o.extras);
    return c;
}

// A share of the canvas width, about 7.6 units on a canvas 1080 wide. It is an upper bound, since
// fittedBorderSize may return less: its quarter-of-side limit takes over for countries whose
// smaller side is under about 30 units.
constexpr float kBorder = 0.007f;

}  // namespace

// The order of the tests is the precedence: zombies hide any owner, a value up to Independent
// shows the country's own colour, and an ownership value shows the owner's colour. Whatever
// remains, including an id or owner outside the table, gets the lost-country colour.
std::string GameMapDraw::getCountryColor(int countryID, int ownerShip, int zombieCountry) {
    if (zombieCountry > 0) return std::string(Constants::colorZombiesNation);
    if (ownerShip <= RelationEntry::Independent)
        return std::string(countries::isCountry(countryID) ? countries::of(countryID).color
                                                           : Constants::colorLostCountry);
    if (RelationEntry::isOwnership(ownerShip) && countries::isCountry(RelationEntry::ownerOf(ownerShip)))
        return std::string(countries::of(RelationEntry::ownerOf(ownerShip)).color);
    return std::string(Constants::colorLostCountry);
}

// Takes exactly # and six hex digits in either case. Any other input gives opaque black as a
// whole, never a colour read halfway. For "#2E68AA" the red pair is 2 * 16 + 14 = 46, stored as 46
// / 255.
engine::Color GameMapDraw::colorFromHex(const std::string& HexColorCode) {
    auto nibble = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    if (HexColorCode.size() != 7 || HexColorCode[0] != '#') return engine::Color::black();
    float rgb[3];
    for (int i = 0; i < 3; ++i) {
        // Digit pairs start after the #: i = 1 reads positions 3 and 4.
        int hi = nibble(HexColorCode[static_cast<std::size_t>(1 + 2 * i)]);
        int lo = nibble(HexColorCode[static_cast<std::size_t>(2 + 2 * i)]);
        if (hi < 0 || lo < 0) return engine::Color::black();
        rgb[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {rgb[0], rgb[1], rgb[2], 1.0f};
}

engine::Color GameMapDraw::getCountryTextColor(int CountryID, int CountryOwn) {
    // From 101 to 1017 the country's own flag is ignored: up to 1000 the text is black, and above
    // that the owner's flag decides, so 1005 looks up country 5. Values outside the range use the
    // flag of CountryID.
    bool white = CountryOwn >= 101 && CountryOwn <= 1017 ? CountryOwn > 1000 && takesWhiteLabel(CountryOwn - 1000)
                                                         : takesWhiteLabel(CountryID);
    return white ? engine::Color::white() : engine::Color::black();
}

// As in the functions below, the shape and outline name are fixed, while id, own and zombies
// choose colours and label text. The braces give name, label place, text size, border, labelled,
// main piece and extra pieces.
Country GameMapDraw::Egypt(int id, int own, int zombies) {
    return build({outlineOf(countries::Egypt), {20, 317}, 10, kBorder, true, kEgyptMain, {}}, id, own, zombies);
}
Country GameMapDraw::Palestine(int id, int own, int zombies) {
    // The false flag makes build store an empty label. The border is 0.001 instead of kBorder, a
    // seventh of the usual width.
    return build({outlineOf(countries::Palestine), {0, 0}, 8, 0.001f, false, kPalestineMain, {kPalestineExtra1}}, id,
                 own, zombies);
}
Country GameMapDraw::Iran(int id, int own, int zombies) {
    return build({outlineOf(countries::Iran), {386, 230}, 10, kBorder, true, kIranMain, {}}, id, own, zombies);
}
Country GameMapDraw::Lebanon(int id, int own, int zombies) {
    return build({outlineOf(countries::Lebanon), {152, 210}, 5, kBorder, true, kLebanonMain, {}}, id, own, zombies);
}
Country GameMapDraw::Syria(int id, int own, int zombies) {
    return build({outlineOf(countries::Syria), {183, 195}, 9, kBorder, true, kSyriaMain, {}}, id, own, zombies);
}
Country GameMapDraw::Turkey(int id, int own, int zombies) {
    // The second piece belongs to the same record, so it shares this country's colour, border and
    // id.
    return build({outlineOf(countries::Turkey), {140, 120}, 10, kBorder, true, kTurkeyMain, {kTurkeyExtra1}}, id, own,
                 zombies);
}
Country GameMapDraw::Jordan(int id, int own, int zombies) {
    return build({outlineOf(countries::Jordan), {161, 271}, 5, kBorder, true, kJordanMain, {}}, id, own, zombies);
}
Country GameMapDraw::Iraq(int id, int own, int zombies) {
    return build({outlineOf(countries::Iraq), {233, 240}, 9, kBorder, true, kIraqMain, {}}, id, own, zombies);
}
Country GameMapDraw::Kuwait(int id, int own, int zombies) {
    return build({outlineOf(countries::Kuwait), {342, 310}, 5, kBorder, true, kKuwaitMain, {}}, id, own, zombies);
}
Country GameMapDraw::SaudiArabia(int id, int own, int zombies) {
    return build({outlineOf(countries::SaudiArabia), {327, 405}, 10, kBorder, true, kSaudiArabiaMain, {}}, id, own,
                 zombies);
}
Country GameMapDraw::UnitedArabEmirates(int id, int own, int zombies) {
    return build({outlineOf(countries::UnitedArabEmirates), {433, 406}, 5, kBorder, true, kUnitedArabEmiratesMain, {}},
                 id, own, zombies);
}
Country GameMapDraw::Yemen(int id, int own, int zombies) {
    return build({outlineOf(countries::Yemen), {330, 555}, 8, kBorder, true, kYemenMain, {}}, id, own, zombies);
}
Country GameMapDraw::Oman(int id, int own, int zombies) {
    return build({outlineOf(countries::Oman), {488, 480}, 7, kBorder, true, kOmanMain, {kOmanExtra1}}, id, own,
                 zombies);
}
Country GameMapDraw::Qatar(int id, int own, int zombies) {
    return build({outlineOf(countries::Qatar), {400, 381}, 5, kBorder, true, kQatarMain, {}}, id, own, zombies);
}
Country GameMapDraw::Israel(int id, int own, int zombies) {
    return build({outlineOf(countries::Israel), {128, 241}, 5, kBorder, true, kIsraelMain, {}}, id, own, zombies);
}
Country GameMapDraw::Bahrain(int id, int own, int zombies) {
    // Unlabelled, so the location and text size given here place no text.
    return build({outlineOf(countries::Bahrain), {0, 0}, 8, kBorder, false, kBahrainMain, {}}, id, own, zombies);
}
Country GameMapDraw::Cyprus(int id, int own, int zombies) {
    return build({outlineOf(countries::Cyprus), {120, 195}, 5, kBorder, true, kCyprusMain, {}}, id, own, zombies);
}

// Takes no arguments because nothing in the game changes this land: its fill is the fixed land
// colour.
Country GameMapDraw::GrayCountries() {
    Country c;
    c.name = "Europe";
    c.color = GameMapDraw::colorFromHex(std::string(Constants::colorLand));
    c.txtColor = engine::Color::black();
    c.txtSize = 6;
    c.txtLocation = {0, 0};
    c.BorderColor = engine::Color::black();
    c.txtName = "";
    // 0 marks land that is no country, so code that looks up a country by this id must handle it
    // first.
    c.countryID = 0;
    c.BorderSize = kBorder;
    // The extra pieces all go into this one record, so the whole grey land shares one fill and one
    // border size.
    addPieces(c, kEuropeMain,
              {kEuropeExtra1, kEuropeExtra2, kEuropeExtra3, kEuropeExtra4, kEuropeExtra5, kEuropeExtra6, kEuropeExtra7,
               kEuropeExtra8, kEuropeExtra9, kEuropeExtra10});
    return c;
}
