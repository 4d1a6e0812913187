/*
 * Builds, binds and fills the row of a United Nations resolution. buildTemplate lays out the
 * elements in a fixed order, which gives them the paths that bindSlots, paths() and the fill all
 * repeat, so a change of order has to be made in all of them. A record reaches the row in one of
 * two ways: UpdateUI writes through the bound slots, while fillUnitedNationRequestRow goes by path
 * and doesn't use the view.
 */
#include "screens/rows/united_nation_request_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/rows/game_row_parts.h"

// Parameters and fields share their names: inside the parentheses the name means the parameter.
// The strings are taken by value and moved on, so a constructor body must not read the parameters
// afterwards.
UnitedNationRequestData::UnitedNationRequestData(int RequestID, std::string ImgVoteIcon, std::string ImgCountry,
                                                 std::string ImgRequest, std::string TxtRequest, std::string TxtVote)
    : RequestID(RequestID), ImgVoteIcon(std::move(ImgVoteIcon)), ImgCountry(std::move(ImgCountry)),
      ImgRequest(std::move(ImgRequest)), TxtRequest(std::move(TxtRequest)), TxtVote(std::move(TxtVote)) {}

// Needs bound slots, since the pointers are used without a check. This is also where requestID is
// set; the fill leaves it alone.
void UnitedNationRequestItem::UpdateUI(const UnitedNationRequestData& record) {
    requestID = record.RequestID;
    imgVoteIcon->setSprite(record.ImgVoteIcon);
    imgCountry->setSprite(record.ImgCountry);
    imgRequest->setSprite(record.ImgRequest);
    txtRequest->setText(record.TxtRequest);
    txtVote->setText(record.TxtVote);
}

void UnitedNationRequestItem::onCreate() { bindSlots(); }

void UnitedNationRequestItem::bindSlots() {
    engine::GameObject& row = gameObject();
    // The caption at "0/4/1" is the last element buildTemplate creates, so once it exists the
    // other paths do too. Before that the slots are left as they are, where rowElement would
    // throw.
    if (!row.childAtPath("0/4/1")) return;  // still being built
    imgVoteIcon = rowElement(row, "0/0").getComponent<engine::Image>();
    imgCountry = rowElement(row, "0/1").getComponent<engine::Image>();
    imgRequest = rowElement(row, "0/2").getComponent<engine::Image>();
    txtRequest = rowElement(row, "0/3/0").getComponent<engine::Text>();
    txtVote = rowElement(row, "0/4/1").getComponent<engine::Text>();
}

// The three pictures in a column on the left, the description beside them and the vote button
// along the bottom right.
engine::GameObject& UnitedNationRequestItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    const engine::Theme& th = engine::theme();
    // From the top, the pictures start at 16, 96 and 252, and the last one ends at 392 of the 400.
    // Beside them the description runs from 16 to 258 (400 - 110 - 48 = 242 high) and the button
    // from 274 to 384, one pad below it.
    constexpr float height = 400.0f, pad = 16.0f, status = 64.0f, picture = 140.0f;
    constexpr float left = picture + pad * 2, width = gamerows::kRowWidth - left - pad;
    constexpr float buttonWidth = 420.0f, buttonHeight = 110.0f;
    engine::GameObject& root = gamerows::rowRoot(parent, "UnitedNationRequestItem", height);
    engine::GameObject& cells = gamerows::group(root, "Cells");
    gamerows::picture(kit, cells, "imgVoteIcon", "Sprites/drawable-xxxhdpi/icon_question", pad, pad, status);
    gamerows::picture(kit, cells, "imgCountry", "Sprites/drawable-xxxhdpi/leader_unknown", pad, pad * 2 + status,
                      picture);
    gamerows::picture(kit, cells, "imgRequest", "Sprites/drawable-xxxhdpi/icon_united_nations", pad,
                      pad * 3 + status + picture, picture);

    // The description sits in a group of its own, which is why its path is "0/3/0" and not "0/3".
    engine::GameObject& request = gamerows::placed(cells, "Request", left, pad, width, height - buttonHeight - pad * 3);
    gamerows::text(kit, request, "txtRequest", 0.0f, 0.0f, width, height - buttonHeight - pad * 3, 6);

    // The button's label is its second child: a band along its bottom comes first.
    engine::GameObject& vote = gamerows::placed(cells, "voteButton", gamerows::kRowWidth - buttonWidth - pad,
                                                height - buttonHeight - pad, buttonWidth, buttonHeight);
    vote.addComponent<engine::Image>().color = th.primary;
    engine::Button& button = vote.addComponent<engine::Button>();
    button.normalColor = th.primary;
    button.pressedColor = th.primaryPressed;
    button.disabledColor = th.disabled;
    engine::GameObject& edge =
        gamerows::placed(vote, "Edge", 0.0f, buttonHeight - th.buttonEdge, buttonWidth, th.buttonEdge);
    edge.addComponent<engine::Image>().color = th.buttonEdgeColor;
    // The band is decoration: it is no target itself, so a press there is left to the button under
    // it.
    edge.getComponent<engine::Image>()->raycastTarget = false;
    // The caption's height leaves out the band, so the text is centred on the face above it.
    engine::Text& caption =
        gamerows::text(kit, vote, "txtVote", pad, 0.0f, buttonWidth - pad * 2, buttonHeight - th.buttonEdge);
    caption.alignment = engine::TextAlignment::MiddleCenter;

    // The view goes on last, when the elements it binds to exist.
    root.addComponent<UnitedNationRequestItem>().bindSlots();
    root.setActive(false);
    return root;
}

const std::vector<RowPath>& UnitedNationRequestItem::paths() {
    using K = RowPath::Kind;
    // The button "0/4" is both an entry and the parent of the caption "0/4/1". The band at "0/4/0"
    // is left out because no fill touches it.
    static const std::vector<RowPath> table{
        {"0/0", K::Image},  {"0/1", K::Image},  {"0/2", K::Image},
        {"0/3/0", K::Text}, {"0/4/1", K::Text}, {kUnitedNationRequestVote, K::Button},
    };
    return table;
}

void fillUnitedNationRequestRow(engine::GameObject& copy, const UnitedNationRequestData& record, const RowFill& how) {
    gamerows::setPicture(copy, "0/0", record.ImgVoteIcon);
    gamerows::setPicture(copy, "0/1", record.ImgCountry);
    gamerows::setPicture(copy, "0/2", record.ImgRequest);
    gamerows::setText(copy, "0/3/0", record.TxtRequest);
    gamerows::setText(copy, "0/4/1", record.TxtVote);
    if (how.accessible) {
        gamerows::setSpoken(copy, "0/3/0", record.TxtRequest);
        // The vote text is spoken from the button, the element that is tapped, and not from the
        // caption inside it.
        gamerows::setSpoken(copy, kUnitedNationRequestVote, record.TxtVote);
    }
}
