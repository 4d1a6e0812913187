/*
 * Builds a row with two tappable portraits, a sentence and an answer button, and decides when that
 * button applies. The template holds all the parts; fillGameNewsRelationsRow then shows or hides
 * the button in a copy and widens or narrows the sentence to suit. Its answerable flag is worked
 * out beforehand by gameNewsRelationsAnswerable, which needs facts the record lacks: the player's
 * country, its civilians and the page's mark. Ids and the proposal code reach the component only
 * through UpdateUI.
 */
#include "screens/rows/game_news_relations_item.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/screen_kit.h"
#include "screens/rows/row_steps.h"

namespace {
using Item = GameNewsRelationsItem;
// The four element paths come from the class, where the page can use them too; "0/2" is the parent
// of the text at "0/2/0" and is the box whose width changes. All follow the order in which
// buildTemplate adds children to Content.
constexpr std::string_view kPrimary = Item::kPrimaryPath, kTarget = Item::kTargetPath, kText = Item::kTextPath,
                           kAnswer = Item::kAnswerPath, kTextBoxPath = "0/2";
// Both ends are included: codes 2 and 99 are open, 1 and 100 are not.
constexpr int kFirstOpenProposal = 2, kLastOpenProposal = 99;
// Across the row: the two portraits, the sentence, and the answer button when it shows.
constexpr float kPortraitsTo = 0.3f, kAnswerFrom = 0.82f;
}  // namespace

GameNewsRelationsData::GameNewsRelationsData(int RelationsID, std::string ImgP, std::string ImgT,
                                             std::string TxtRelations, int PrimaryPlayerID, int TargetPlayerID,
                                             int OpCeaseFireData)
    : RelationsID(RelationsID), ImgP(std::move(ImgP)), ImgT(std::move(ImgT)), TxtRelations(std::move(TxtRelations)),
      PrimaryPlayerID(PrimaryPlayerID), TargetPlayerID(TargetPlayerID), OpCeaseFireData(OpCeaseFireData) {}

// Stores the ids and the proposal code on the component besides showing the record, but leaves the
// answer button and the sentence's width alone. The three element slots must be set first.
void GameNewsRelationsItem::UpdateUI(const GameNewsRelationsData& data) {
    relationsID = data.RelationsID;
    imgP->setSprite(data.ImgP);
    imgT->setSprite(data.ImgT);
    txtRelations->setText(data.TxtRelations);
    primaryPlayerID = data.PrimaryPlayerID;
    targetPlayerID = data.TargetPlayerID;
    opCeaseFireData = data.OpCeaseFireData;
}

void GameNewsRelationsItem::onCreate() {
    if (auto* primary = gameObject().childAtPath(kPrimary)) imgP = primary->getComponent<engine::Image>();
    if (auto* target = gameObject().childAtPath(kTarget)) imgT = target->getComponent<engine::Image>();
    if (auto* text = gameObject().childAtPath(kText)) txtRelations = text->getComponent<engine::Text>();
}

engine::GameObject& GameNewsRelationsItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = rowsteps::root(parent, "GameNewsRelationsItem", 260.0f);
    engine::GameObject& content = rowsteps::group(row, "Content", {0.0f, 0.0f}, {1.0f, 1.0f}, th.spacing);
    // The portraits end at 0.3 of the width, which is kPortraitsTo, where the sentence's box
    // begins.
    engine::Button& primary = rowsteps::tappablePicture(content, "ImgP", {0.0f, 0.0f}, {0.15f, 1.0f}, 4.0f);
    engine::Button& target = rowsteps::tappablePicture(content, "ImgT", {0.15f, 0.0f}, {0.3f, 1.0f}, 4.0f);
    engine::GameObject& textBox =
        rowsteps::group(content, "Relations", {kPortraitsTo, 0.0f}, {kAnswerFrom, 1.0f}, 6.0f);
    engine::Text& text = rowsteps::sentence(textBox, "TxtRelations", th.small);
    // The sentence is a tap area too when the screen reader reads the row.
    text.raycastTarget = true;
    // paths() lists no button for the sentence, although the template gives it one here.
    text.gameObject().addComponent<engine::Button>();
    // The screen wires the answer; the template's button only shows its caption.
    engine::Button& answer = kit.button(content, "AnswerButton", &LanguageData::_GAMEUPDATE1390, [] {});
    // The button takes the last 18% of the width and the middle half of the height. It must be the
    // fourth child of Content, since kAnswerPath is "0/3".
    answer.gameObject().rect().anchorMin = {kAnswerFrom, 0.25f};
    answer.gameObject().rect().anchorMax = {1.0f, 0.75f};
    // A size delta of -8 makes the button 8 units smaller than its anchored area in each
    // direction.
    answer.gameObject().rect().sizeDelta = {-8.0f, -8.0f};

    auto& item = row.addComponent<GameNewsRelationsItem>();
    // The picture and the button sit on the same element, so the Image is fetched from the
    // button's own object.
    item.imgP = primary.gameObject().getComponent<engine::Image>();
    item.imgT = target.gameObject().getComponent<engine::Image>();
    item.txtRelations = &text;
    return row;
}

const std::vector<RowPath>& GameNewsRelationsItem::paths() {
    // A portrait's path appears twice, once for each component on that element. The table is built
    // on the first call and the same one is returned afterwards.
    static const std::vector<RowPath> table{{kPrimary, RowPath::Kind::Image}, {kPrimary, RowPath::Kind::Button},
                                            {kTarget, RowPath::Kind::Image},  {kTarget, RowPath::Kind::Button},
                                            {kText, RowPath::Kind::Text},     {kAnswer, RowPath::Kind::Button}};
    return table;
}

bool gameNewsRelationsAnswerable(const GameNewsRelationsData& record, int playerCountry, bool markedAnswerable,
                                 std::int64_t playerCivilians) {
    // All the conditions must hold. With the right target, the page's mark and 1 civilian, code 2
    // gives true; code 100, or 0 civilians, gives false.
    return record.TargetPlayerID == playerCountry && record.OpCeaseFireData >= kFirstOpenProposal &&
           record.OpCeaseFireData <= kLastOpenProposal && markedAnswerable && playerCivilians >= 1;
}

void fillGameNewsRelationsRow(engine::GameObject& copy, const GameNewsRelationsData& record, const RowFill&,
                              bool answerable) {
    rowsteps::setPicture(copy, kPrimary, record.ImgP);
    rowsteps::setPicture(copy, kTarget, record.ImgT);
    rowsteps::setText(copy, kText, record.TxtRelations);
    // The button's state and the box's right edge are both set on every fill, so a copy that is
    // filled again does not keep the earlier layout: the sentence spans 0.3 to 0.82 with the
    // button and 0.3 to 1.0 without it.
    rowsteps::setShown(copy, kAnswer, answerable);
    // Without the answer button the sentence takes the rest of the row.
    if (engine::GameObject* box = copy.childAtPath(kTextBoxPath))
        box->rect().anchorMax.x = answerable ? kAnswerFrom : 1.0f;
}
