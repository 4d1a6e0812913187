/*
 * Lays the hub out and fills it from the stored game on each refresh. buildLayout places the map
 * and the three panels and keeps raw pointers to their texts and pictures; refresh writes through
 * those without a null check, so the layout has to exist first. everyFrame watches the handler for
 * a newly loaded game and refreshes for it. The end check's answer from the latest refresh waits
 * in gameEndChecking until passTurnClicked chooses the next screen by it.
 */
#include "screens/ingame/show_game_main_screen.h"

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "map/generate_ui_mesh.h"
#include "news/sound.h"
#include "screens/ingame/end_check.h"
#include "screens/ingame/main_screen_values.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

// "waitsound1.ogg", the hub's music.
constexpr int kHubSound = OtherSound::Waiting1;

constexpr float kCanvasWidth = engine::CanvasScaler::referenceSize.x;
constexpr float kCanvasHeight = engine::CanvasScaler::referenceSize.y;
constexpr float kMargin = 32.0f;
constexpr float kGap = 20.0f;

// The map keeps the shape its outlines were drawn for (2.1 wide to 1.1 high over its square) and
// spans the canvas's width.
constexpr float kMapSide = 610.0f;
// Multiplied back by kMapSide, these make the map as wide as the canvas and 1.1 / 2.1 of that
// high: a canvas 1050 units wide would give a map 550 high.
constexpr float kMapScaleX = kCanvasWidth / kMapSide;
constexpr float kMapScaleY = kMapScaleX * 1.1f / 2.1f;
constexpr float kMapHeight = kMapSide * kMapScaleY;

constexpr float kBottomBarHeight = 300.0f;
// The values panel gets whatever is left between the map and the bottom bar, so a taller bar or
// map shrinks the panel and its cards.
constexpr float kValuesTop = showGameMainScreen::kMapTop + kMapHeight;
constexpr float kValuesBottom = kCanvasHeight - kBottomBarHeight;

// Places a child by its top left corner and size, in canvas units from the parent's top left.
engine::GameObject& box(engine::GameObject& o, float x, float y, float width, float height) {
    engine::RectTransform& r = o.rect();
    // Anchor and pivot both sit at the top left, where y grows upwards, so a distance down is
    // stored negated: y = 48 becomes -48. With the two anchors equal, sizeDelta is the size
    // itself.
    r.anchorMin = r.anchorMax = {0.0f, 1.0f};
    r.pivot = {0.0f, 1.0f};
    r.anchoredPosition = {x, -y};
    r.sizeDelta = {width, height};
    return o;
}

engine::GameObject& filledBox(engine::GameObject& parent, std::string name, float x, float y, float width, float height,
                              engine::Color color) {
    engine::GameObject& o = box(parent.createChild(std::move(name)), x, y, width, height);
    o.addComponent<engine::Image>().color = color;
    return o;
}

// A value text that keeps its two lines inside its box. Its alignment stays the kit's, which the
// text's localisation mirrors for right-to-left languages.
engine::Text& valueText(engine::Text& t, int size) {
    t.wrap = true;
    t.autoSize = true;
    t.minSize = engine::theme().small - 8;
    t.maxSize = size;
    t.fontSize = size;
    return t;
}

}  // namespace

void showGameMainScreen::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& root = gameObject();
    placeMap();

    // Top bar: the flag, the name, the money and the date.
    engine::GameObject& top = filledBox(root, "TopBar", 0, 0, kCanvasWidth, kTopBarHeight, th.titleBar);
    // Country 0 only fills the slot until refresh sets the playing country's flag; the leader's
    // picture starts the same way.
    countryFlag = &kit.picture(top, "countryFlag", Map::CountryImageSprite(0));
    box(countryFlag->gameObject(), kMargin, 48, 260, 180);
    const float textLeft = kMargin + 260 + kMargin;
    const float textWidth = kCanvasWidth - textLeft - kMargin;
    mCountry = &kit.text(top, "mCountry", th.title);
    box(mCountry->gameObject(), textLeft, 24, textWidth, 100);
    mCountry->wrap = false;
    mCountry->autoSize = true;
    mCountry->minSize = th.small;
    mCountry->maxSize = th.title;
    mMoney = &valueText(kit.text(top, "mMoney", th.body), th.body);
    // The money takes 55% and the date 45% of the row less its gap: a row of 620 splits into 330
    // and 270 around the 20.
    box(mMoney->gameObject(), textLeft, 136, (textWidth - kGap) * 0.55f, 140);
    mMoney->color = th.accent;
    mTurn = &valueText(kit.text(top, "mTurn", th.body), th.body);
    box(mTurn->gameObject(), textLeft + (textWidth - kGap) * 0.55f + kGap, 136, (textWidth - kGap) * 0.45f, 140);

    // Below the map: the leader, and the land, civilians and rebels.
    engine::GameObject& values =
        filledBox(root, "ValuesPanel", 0, kValuesTop, kCanvasWidth, kValuesBottom - kValuesTop, th.background);
    const float innerTop = kMargin;
    const float innerHeight = kValuesBottom - kValuesTop - 2 * kMargin;
    const float leaderWidth = 340.0f;
    engine::GameObject& leader =
        filledBox(values, "mLeaderImage", kMargin, innerTop, leaderWidth, innerHeight, th.panel);
    mLeaderImage = &leader;
    engine::Button& leaderButton = leader.addComponent<engine::Button>();
    leaderButton.normalColor = th.panel;
    leaderButton.pressedColor = th.panelBorder;
    leaderButton.disabledColor = th.disabled;
    leaderButton.onClick([this] { redirectToGameMenu(); });
    kit.speaks(leader, &LanguageData::_GAMEUPDATE1005);
    menuIcon = &kit.picture(leader, "menuIcon", Map::CountryLeaderImageSprite(0));
    menuIcon->gameObject().rect().stretch(kGap, kGap, kGap, kGap);

    const float cardLeft = kMargin + leaderWidth + kMargin;
    const float cardWidth = kCanvasWidth - cardLeft - kMargin;
    // Three cards and two gaps fill the inner height exactly: 340 units would give cards of 100 at
    // offsets 0, 120 and 240.
    const float cardHeight = (innerHeight - 2 * kGap) / 3;
    // Addresses of the member pointers, so the loop can set them. Both arrays must keep the same
    // order, or refresh would write a value into a card named for another.
    engine::Text** cards[] = {&mLand, &mCivilian, &mRebels};
    const char* names[] = {"mLand", "mCivilian", "mRebels"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& card =
            filledBox(values, std::string(names[i]) + "Card", cardLeft,
                      innerTop + static_cast<float>(i) * (cardHeight + kGap), cardWidth, cardHeight, th.panel);
        engine::Text& t = valueText(kit.text(card, names[i], th.heading), th.heading);
        t.gameObject().rect().stretch(kGap, kGap, kGap, kGap);
        *cards[i] = &t;
    }

    // Bottom bar: the menu, and the pass-turn button standing out in the accent colour.
    engine::GameObject& bottom =
        filledBox(root, "BottomBar", 0, kValuesBottom, kCanvasWidth, kBottomBarHeight, th.titleBar);
    const float buttonHeight = kBottomBarHeight - 2 * 50.0f;
    engine::Button& menu =
        kit.button(bottom, "redirectToGameMenu", &LanguageData::_MULTIPL15, [this] { redirectToGameMenu(); });
    box(menu.gameObject(), kMargin, 50, 360, buttonHeight);
    engine::Button& pass =
        kit.button(bottom, "passTurnClicked", &LanguageData::_GAMEBUTTON8, [this] { passTurnClicked(); });
    // Starts at 424, one margin after the menu button, and is 456 narrower than the canvas, which
    // leaves one margin on the right.
    box(pass.gameObject(), kMargin + 360 + kMargin, 50, kCanvasWidth - 3 * kMargin - 360, buttonHeight);
    pass.normalColor = th.accent;
    if (engine::Graphic* face = pass.targetGraphic()) face->color = th.accent;
    pass.pressedColor = th.accent * engine::Color{0.8f, 0.8f, 0.8f, 1.0f};
    // The button's own label doubles as a value text: refresh replaces the caption given above
    // with v.mPassTurn.
    mPassTurn = pass.label();
    mPassTurn->gameObject().setName("mPassTurn");
    mPassTurn->color = th.background;
    mPassTurn->maxSize = th.title;
    mPassTurn->fontSize = th.title;
}

// Fits the context's shared map to this layout. Without a map object, or without a GenerateUIMesh
// on it, nothing is changed and the rest of the screen is still built.
void showGameMainScreen::placeMap() {
    engine::GameObject* map = context().map;
    auto* mesh = map ? map->getComponent<GenerateUIMesh>() : nullptr;
    if (!mesh) return;
    mesh->mapSize = {kMapSide, kMapSide};
    mesh->mapScale = {kMapScaleX, -kMapScaleY};
    mesh->mapPosition = {kCanvasWidth / 2, -(kMapTop + kMapHeight / 2)};
    // Edge to edge between the bars: square corners meet them.
    mesh->BorderCornerRadius = 0;
}

void showGameMainScreen::whenShown() {
    // An end found for one game must not carry over to a later showing, when another may be
    // loaded; refresh sets the flag afresh.
    gameEndChecking = false;
    reloadAgain = false;
    playScreenSound(kHubSound, true);
    loadPlayingCountry();
    handler().showScreenNumber = ScreenNumber::MainScreen;
}

// The order matters: the first call settles PlayerIDX, which picks the relation row the second one
// reads.
void showGameMainScreen::loadPlayingCountry() {
    Zimo_Handler& h = handler();
    h.getPlayingCountryData();
    h.getPlayerRelationDataX(h.PlayerIDX);
}

void showGameMainScreen::refresh(const LanguageData& texts) {
    // The working copies another screen left may be stale.
    loadPlayingCountry();
    Zimo_Handler& h = handler();
    const int lang = Language::GlobalLanguageVariable;
    const auto startYear = static_cast<int>(config().integer(ConfigKeys::startYear));
    const MainScreenValues v = mainScreenValues(texts, h, lang, startYear);
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    countryFlag->setSprite(Map::CountryImageSprite(h.PlayerIDX));
    mCountry->setText(v.mCountry);
    mLand->setText(v.mLand);
    mCivilian->setText(v.mCivilian);
    mMoney->setText(v.mMoney);
    mTurn->setText(v.mTurn);
    mRebels->setText(v.mRebels);
    mPassTurn->setText(v.mPassTurn);
    gameEndChecking = runGameEndCheck(h);
}

// loadActivated is a one-time request, lowered as it is taken. reloadAgain is raised before the
// first refreshNow, so the second follows within this same call, and it is lowered before that one
// so the next frame doesn't refresh again.
void showGameMainScreen::everyFrame() {
    Zimo_Handler& h = handler();
    if (h.loadActivated) {
        h.updateMapUI = true;
        h.loadActivated = false;
        reloadAgain = true;
        refreshNow();
    }
    if (reloadAgain) {
        reloadAgain = false;
        refreshNow();
    }
}

// Back to the start screen; the rest of the frame's work still runs, so a load noted in this
// frame is taken (the map recoloured, the values refreshed) all the same.
void showGameMainScreen::onEscape() {
    goBack();
    everyFrame();
}

void showGameMainScreen::redirectToGameMenu() { open(ScreenId::menuSelectMain); }

void showGameMainScreen::passTurnClicked() {
    if (gameEndChecking) {
        open(ScreenId::showGameEnd);
        return;
    }
    // Lowered before the turn starts, so a value left from an earlier turn can't count for this
    // one; showGamePassTurn raises it once an online game's turn is done.
    handler().sendGameDataToServer = false;
    open(ScreenId::showGamePassTurn);
}
