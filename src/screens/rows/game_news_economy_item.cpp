/*
 * Builds a news row with a portrait over a name, a picture and a sentence, and fills copies of it
 * from a GameNewsEconomyData record. buildTemplate makes the element tree; a copy is then filled
 * either through its component's slots, which onCreate looks up and UpdateUI writes, or by element
 * path in fillGameNewsEconomyRow. Both ways and the paths() table rest on the same four path
 * constants, so the order in which the template adds children must match them.
 */
#include "screens/rows/game_news_economy_item.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/rows/row_steps.h"

namespace {
// Child indexes from the row down, in the order buildTemplate adds them: "0/2/0" is Content, then
// its third group News, then TxtNews. A group inserted earlier shifts the later ones.
constexpr std::string_view kFlag = "0/0/0", kName = "0/0/1", kType = "0/1/0", kNews = "0/2/0";
}

GameNewsEconomyData::GameNewsEconomyData(std::string CountryFlag, std::string CountryName, std::string TypeNews,
                                         std::string TxtNews)
    : CountryFlag(std::move(CountryFlag)), CountryName(std::move(CountryName)), TypeNews(std::move(TypeNews)),
      TxtNews(std::move(TxtNews)) {}

// The slots are used without a null check, so all four must be set before this is called.
void GameNewsEconomyItem::UpdateUI(const GameNewsEconomyData& data) {
    countryFlag->setSprite(data.CountryFlag);
    countryName->setText(data.CountryName);
    typeNews->setSprite(data.TypeNews);
    txtNews->setText(data.TxtNews);
}

void GameNewsEconomyItem::onCreate() {
    const engine::GameObject& row = gameObject();
    // T follows from the slot's pointer type, so an engine::Text* slot asks for a Text component.
    // A path that leads to no element leaves its slot as it was, null by default.
    auto slot = [&row]<class T>(std::string_view path, T*& into) {
        if (const engine::GameObject* element = row.childAtPath(path)) into = element->getComponent<T>();
    };
    slot(kFlag, countryFlag);
    slot(kName, countryName);
    slot(kType, typeNews);
    slot(kNews, txtNews);
}

engine::GameObject& GameNewsEconomyItem::buildTemplate(ScreenKit&, engine::GameObject& parent) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = rowsteps::root(parent, "GameNewsEconomyItem", 230.0f);
    // The three groups below meet at 0.2 and 0.32 of the content's width, so moving one edge means
    // changing both neighbours.
    engine::GameObject& content = rowsteps::group(row, "Content", {0.0f, 0.0f}, {1.0f, 1.0f}, th.spacing);
    // The buyer: portrait over its name, on the row's leading side.
    engine::GameObject& country = rowsteps::group(content, "Country", {0.0f, 0.0f}, {0.2f, 1.0f});
    engine::Image& flag = rowsteps::picture(country, "CountryFlag", {0.0f, 0.3f}, {1.0f, 1.0f}, 4.0f);
    engine::Text& nameText = rowsteps::line(country, "CountryName", th.small, {0.0f, 0.0f}, {1.0f, 0.3f});
    nameText.alignment = engine::TextAlignment::MiddleCenter;
    engine::GameObject& type = rowsteps::group(content, "Type", {0.2f, 0.0f}, {0.32f, 1.0f});
    engine::Image& typeImage = rowsteps::picture(type, "TypeNews", {0.0f, 0.25f}, {1.0f, 0.75f}, 6.0f);
    engine::GameObject& news = rowsteps::group(content, "News", {0.32f, 0.0f}, {1.0f, 1.0f}, 6.0f);
    engine::Text& txt = rowsteps::sentence(news, "TxtNews", th.body);

    auto& item = row.addComponent<GameNewsEconomyItem>();
    item.countryFlag = &flag;
    item.countryName = &nameText;
    item.typeNews = &typeImage;
    item.txtNews = &txt;
    return row;
}

const std::vector<RowPath>& GameNewsEconomyItem::paths() {
    static const std::vector<RowPath> table{{kFlag, RowPath::Kind::Image},
                                            {kName, RowPath::Kind::Text},
                                            {kType, RowPath::Kind::Image},
                                            {kNews, RowPath::Kind::Text}};
    return table;
}

void fillGameNewsEconomyRow(engine::GameObject& copy, const GameNewsEconomyData& record, const RowFill&) {
    rowsteps::setPicture(copy, kFlag, record.CountryFlag);
    rowsteps::setText(copy, kName, record.CountryName);
    rowsteps::setPicture(copy, kType, record.TypeNews);
    rowsteps::setText(copy, kNews, record.TxtNews);
}
