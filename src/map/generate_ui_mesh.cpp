/*
 * Builds the map in two stages, then keeps it in step with the game. The first enabling starts
 * seven routines, which fill the shared list of records and raise a counter. The frame update
 * watches that counter and, once it reaches the full figure, creates the background, panel, shapes
 * and labels from the records. Later, a raised updateMapUI starts a pass that recolours and
 * renames the objects listed in generatedObjects and shows the panel. The flag is looked at after
 * the build within the same update, so the first pass already finds its objects.
 */
#include "map/generate_ui_mesh.h"

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/text.h"
#include "map/border_fit.h"
#include "map/control_map.h"
#include "map/game_map_draw.h"
#include "map/generate_country_path.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

std::vector<std::shared_ptr<Country>> GenerateUIMesh::countries;
int GenerateUIMesh::loadCountriesNumber = 0;

namespace {

constexpr int kBuildStep = 20;
// Seven routines of kBuildStep each, 7 x 20 = 140. Adding or removing a routine in loadCountries
// means changing this figure too, since the final build waits for exactly this value.
constexpr int kCountriesLoaded = 140;

// An entry of a per-country array; 0 when the array is too short to hold it.
int entry(const IntArray& values, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < values.size() ? values[static_cast<std::size_t>(id)] : 0;
}

// Both per-country arrays must be full length before any country is built. Otherwise
// appendCountries adds nothing, yet its routine still counts its step, so the map is built with
// the grey lands alone.
bool gameLoaded(const Zimo_Handler* h) {
    return h && h->relationsIDX.size() >= countries::kByCountry && h->zombiesID.size() >= countries::kByCountry;
}

using Builder = Country (*)(int, int, int);

void appendCountries(const Zimo_Handler* h, std::initializer_list<std::pair<int, Builder>> list) {
    if (!gameLoaded(h)) return;
    for (auto [id, builder] : list)
        GenerateUIMesh::countries.push_back(
            std::make_shared<Country>(builder(id, entry(h->relationsIDX, id), entry(h->zombiesID, id))));
}

// Puts the child's pivot on its parent's centre at scale 1. A country, its extra pieces and its
// label thereby share one coordinate system, which the averaging of label positions relies on.
engine::GameObject& centredChild(engine::GameObject& parent, std::string name) {
    engine::GameObject& o = parent.createChild(std::move(name));
    o.rect().anchorMin = o.rect().anchorMax = {0.5f, 0.5f};
    o.rect().pivot = {0.5f, 0.5f};
    o.rect().anchoredPosition = {0, 0};
    o.rect().localScale = {1, 1, 1};
    return o;
}

GenerateCountryPath& addPiece(engine::GameObject& o, std::shared_ptr<PointList> points,
                              std::shared_ptr<engine::Material> material) {
    auto& path = o.addComponent<GenerateCountryPath>();
    path.pathPoints = std::move(points);
    path.material = std::move(material);
    // The points were assigned directly, not through GenerateCountry, so the mesh has to be marked
    // for rebuilding here.
    path.setMeshDirty();
    return path;
}

}  // namespace

engine::Color GenerateUIMesh::SetColorBasedOnHex(const std::string& HexColorCode) {
    return GameMapDraw::colorFromHex(HexColorCode);
}

void GenerateUIMesh::onCreate() {
    countryShader.clear();
    if (engine::isKnownShader(engine::shaders::countryColor))
        countryShader = std::string(engine::shaders::countryColor);
    else
        engine().log().error("Unable to find CountryColorShader");
    // A material supplied beforehand is kept. One is made even if the gradient shader is unknown,
    // because GenerateMap uses mapMaterial without a null check.
    if (!mapMaterial) {
        if (!engine::isKnownShader(engine::shaders::gradient)) engine().log().error("Unable to find Gradient Shader");
        mapMaterial = std::make_shared<engine::Material>();
        mapMaterial->shader = std::string(engine::shaders::gradient);
    }
    if (!countryTextFont) countryTextFont = "";  // the engine's built-in font
}

void GenerateUIMesh::onEnable() {
    // The build routines start at the first showing: a map created hidden (beneath a screen not
    // yet shown) could not run them, and the records read the game loaded by then.
    if (!HasStartedCountriesGenerate) {
        // Nothing resets this flag, so hiding and showing the map again reuses the built objects
        // and only asks for a recolouring.
        HasStartedCountriesGenerate = true;
        loadCountries();
    }
    if (handler) handler->updateMapUI = true;
}

void GenerateUIMesh::onDisable() {
    // The panel stays hidden until updateCountryUI has applied the current owners, so a map shown
    // again does not appear in outdated colours.
    if (panel) panel->setActive(false);
}

void GenerateUIMesh::onUpdate() {
    FinalCountriesGenerate();
    // The panel is child 0 and does not exist before the build, hence the count check first. A
    // scale of exactly 3 already shows the labels.
    bool wanted = gameObject().childCount() > 0 && gameObject().child(0)->rect().localScale.x >= kLabelZoom;
    if (wanted != isShowingCountryLabel) ShowCountryLabelText(wanted);
    if (handler && handler->updateMapUI) {
        // Lowered before the routine starts, so one request starts one pass.
        handler->updateMapUI = false;
        startRoutine(updateCountryUI());
    }
}

void GenerateUIMesh::loadCountries() {
    countries.clear();
    // The counter is shared by all map objects and must restart with the list. A finished build
    // leaves it at 180; counting on from there would reach 320 without ever equalling 140.
    loadCountriesNumber = 0;
    startRoutine(countriesGenerate1());
    startRoutine(countriesGenerate2());
    startRoutine(countriesGenerate3());
    startRoutine(countriesGenerate4());
    startRoutine(countriesGenerate5());
    startRoutine(countriesGenerate6());
    startRoutine(countriesGenerate7());
}

// The records are added before the first wait, so they are in the list as soon as this step has
// run. The order of the entries is the drawing order.
engine::Routine GenerateUIMesh::countriesGenerate1() {
    appendCountries(handler, {{countries::Egypt, &GameMapDraw::Egypt},
                              {countries::Iran, &GameMapDraw::Iran},
                              {countries::Lebanon, &GameMapDraw::Lebanon},
                              {countries::Syria, &GameMapDraw::Syria},
                              {countries::Jordan, &GameMapDraw::Jordan},
                              {countries::Iraq, &GameMapDraw::Iraq},
                              {countries::Kuwait, &GameMapDraw::Kuwait},
                              {countries::SaudiArabia, &GameMapDraw::SaudiArabia}});
    loadCountriesNumber += kBuildStep;
    co_await engine::NextFrame{};
}

engine::Routine GenerateUIMesh::countriesGenerate2() {
    // Palestine after Israel and Turkey after its southern neighbours: drawn over them.
    appendCountries(handler, {{countries::UnitedArabEmirates, &GameMapDraw::UnitedArabEmirates},
                              {countries::Yemen, &GameMapDraw::Yemen},
                              {countries::Oman, &GameMapDraw::Oman},
                              {countries::Qatar, &GameMapDraw::Qatar},
                              {countries::Israel, &GameMapDraw::Israel},
                              {countries::Bahrain, &GameMapDraw::Bahrain},
                              {countries::Cyprus, &GameMapDraw::Cyprus},
                              {countries::Palestine, &GameMapDraw::Palestine},
                              {countries::Turkey, &GameMapDraw::Turkey}});
    loadCountriesNumber += kBuildStep;
    co_await engine::NextFrame{};
}

engine::Routine GenerateUIMesh::countriesGenerate3() {
    countries.push_back(std::make_shared<Country>(GameMapDraw::GrayCountries()));
    loadCountriesNumber += kBuildStep;
    co_await engine::NextFrame{};
}

// Counts a step without adding records. The three routines that do add some reach only 60; four of
// these bring the counter to the 140 that releases the final build.
engine::Routine GenerateUIMesh::emptyBuildStep() {
    loadCountriesNumber += kBuildStep;
    co_await engine::NextFrame{};
}

engine::Routine GenerateUIMesh::countriesGenerate4() { return emptyBuildStep(); }
engine::Routine GenerateUIMesh::countriesGenerate5() { return emptyBuildStep(); }
engine::Routine GenerateUIMesh::countriesGenerate6() { return emptyBuildStep(); }
engine::Routine GenerateUIMesh::countriesGenerate7() { return emptyBuildStep(); }
engine::Routine GenerateUIMesh::countriesGenerate8() { return emptyBuildStep(); }
engine::Routine GenerateUIMesh::countriesGenerate9() { return emptyBuildStep(); }

void GenerateUIMesh::FinalCountriesGenerate() {
    // The second test keeps the build to one run per object, whatever the shared counter does
    // later; the two routines started below raise it by another 40.
    if (loadCountriesNumber != kCountriesLoaded || HasRanFinalCountryGenerate) return;
    HasRanFinalCountryGenerate = true;
    startRoutine(countriesGenerate8());
    startRoutine(countriesGenerate9());
    GenerateMap();
}

void GenerateUIMesh::GenerateMap() {
    engine::RectTransform& r = rect();
    // Anchored to the parent's top left corner, so mapPosition (644, -353) means 644 to the right
    // and 353 down.
    r.anchorMin = r.anchorMax = {0, 1};
    // The background stands in for an image with the gradient material; the mask clips to it.
    auto* background = gameObject().getComponent<engine::StaticMeshGraphic>();
    // Background, mask and control are added only where the object lacks them, so ones already
    // attached are reused.
    if (!background) background = &gameObject().addComponent<engine::StaticMeshGraphic>();
    background->material = mapMaterial;
    mapMaterial->gradientStart = mapColorStart;
    mapMaterial->gradientEnd = mapColorEnd;
    if (!gameObject().getComponent<engine::Mask>()) gameObject().addComponent<engine::Mask>();
    if (!gameObject().getComponent<ControlMap>()) gameObject().addComponent<ControlMap>();
    r.sizeDelta = mapSize;
    mapMaterial->cornerRadius = BorderCornerRadius;  // with the size read back: (width, height, radius)
    // The scale enlarges the whole map: with the default settings, 610 x 610 covers 1281 x 671 in
    // the parent.
    r.localScale = {mapScale.x, mapScale.y, 1.0f};
    r.anchoredPosition = mapPosition;
    GenerateCountries();
}

void GenerateUIMesh::GenerateCountries() {
    engine::GameObject& panelObject = gameObject().createChild("Panel");
    panelObject.rect().stretch();
    panelObject.rect().localScale = {1, 1, 1};
    // The Panel must be the first child: the zoom and the label switch read it there.
    panel = &panelObject;
    engine::GameObject& container = panelObject.createChild("Container");
    container.rect().anchorMin = container.rect().anchorMax = {0, 0};
    container.rect().anchoredPosition = {0, 0};
    container.rect().localScale = {1, 1, 1};

    // Later objects lie over earlier ones, so the order of the records decides which country
    // covers its neighbour at a shared edge.
    for (const std::shared_ptr<Country>& record : countries) {
        engine::GameObject& object = centredChild(container, record->name.value_or(""));
        // One material serves the main shape and every extra piece, which gives the whole country
        // the same fill and border.
        auto material = std::make_shared<engine::Material>();
        material->shader = countryShader;
        material->fillColor = record->color;
        material->borderColor = record->BorderColor;
        // Fitted once, with the scale at build time. updateCountryUI changes only the fill, so a
        // later change of mapScale leaves the border as it is.
        material->borderSize = fittedBorderSize(*record, mapScale);
        GenerateCountryPath& main = addPiece(object, record->pathPoints, material);

        engine::Vec2 sum{0, 0};
        for (std::size_t i = 0; i < record->extraPathpoint.size(); ++i) {
            engine::GameObject& piece = centredChild(object, object.name() + " ExtraPath" + std::to_string(i));
            sum = sum + addPiece(piece, record->extraPathpoint[i].pathPoints, material).VertAverage();
        }
        // Each piece weighs the same whatever its number of points.
        float pieces = static_cast<float>(record->extraPathpoint.size() + 1);
        // The main piece is the added one in the count. With averages (0, 0) for it and (10, 4)
        // for a single extra piece, the label goes to (5, 2).
        engine::Vec2 labelAt = (sum + main.VertAverage()) * (1.0f / pieces);
        engine::GameObject* label = GenerateCountryText(labelAt, object, *record);
        // Keeps the record beside its objects, so later passes need not search the object tree by
        // name.
        generatedObjects.push_back({record, &object, label});
    }
}

engine::GameObject* GenerateUIMesh::GenerateCountryText(engine::Vec2 pos, engine::GameObject& parent,
                                                        const Country& c) {
    engine::GameObject& o = centredChild(parent, parent.name() + "Text");
    engine::Vec2 at = c.txtLocation;
    double d2 = static_cast<double>(at.x) * at.x + static_cast<double>(at.y) * at.y;
    // A record without a label position has (0, 0) there and gets the average of its pieces. The
    // squared length is compared, so anything nearer the origin than 0.00001 counts as unset.
    o.rect().anchoredPosition = d2 < 1e-10 ? pos : at;
    o.rect().localScale = {0.25f, -0.25f, 0.0f};  // upright again under the mirrored map
    o.rect().sizeDelta = {100, 100};
    auto& text = o.addComponent<engine::Text>(c.txtName.value_or(parent.name()));
    // The font is enlarged by 4 and the object shrunk to a quarter: a txtSize of 10 gives font
    // size 40, drawn at 10 before the map's own scaling.
    text.fontSize = c.txtSize * kLabelFontFactor;
    text.color = c.txtColor;
    text.font = countryTextFont.value_or("");
    text.alignment = engine::TextAlignment::MiddleCenter;
    text.wrap = false;
    // Starts hidden to agree with isShowingCountryLabel, which is false at first; onUpdate
    // switches labels only when the wanted state differs from it.
    o.setActive(false);
    return &o;
}

void GenerateUIMesh::ShowCountryLabelText(bool value) {
    for (const GenerateCountryUIObject& g : generatedObjects)
        if (g.UIObjectText) g.UIObjectText->setActive(value);
    isShowingCountryLabel = value;
}

engine::Routine GenerateUIMesh::updateCountryUI() {
    Zimo_Handler* h = handler;
    IntArray relations = h ? h->relationsIDX : IntArray();
    IntArray zombies = h ? h->zombiesID : IntArray();
    for (const GenerateCountryUIObject& g : generatedObjects) {
        Country& record = *g.country;
        int id = record.countryID;
        // An identifier outside the array reads as code 0 here, and likewise as zombie flag 0
        // below.
        int code = entry(relations, id);
        record.color = SetColorBasedOnHex(GameMapDraw::getCountryColor(id, code, entry(zombies, id)));
        if (record.txtName != std::optional<std::string>("")) {
            // An annexed country carries its owner's name. A code above OwnershipBase but outside
            // 1001 to 1017 shows the lost-country text.
            std::string name = code > RelationEntry::OwnershipBase ? Map::OwnerCountryText(code) : Map::CountryText(id);
            record.txtName = Language::checkLanguageDirection(Language::GlobalLanguageVariable, " " + name);
        }
        // One material is shared by all pieces; setting it on each keeps to the pieces as found.
        for (std::size_t i = 0; i < g.UIObject->childCount(); ++i)
            if (auto* piece = g.UIObject->child(i)->getComponent<GenerateCountryPath>())
                piece->material->fillColor = record.color;
        // The loop above visits children only; the main shape sits on the country object itself
        // and is reached here.
        if (auto* main = g.UIObject->getComponent<GenerateCountryPath>()) main->material->fillColor = record.color;
        if (auto* text = g.UIObjectText ? g.UIObjectText->getComponent<engine::Text>() : nullptr)
            text->setText(record.txtName.value_or(g.UIObject->name()));
    }
    // Shown only after every country has its new colour and name; this also undoes the hiding in
    // onDisable.
    if (panel) panel->setActive(true);
    if (h) h->updateMapUI = false;
    co_await engine::NextFrame{};
}
