/*
 * Fills a message row with its sender and text, and gives it a single button, the reply icon. The
 * builder adds that button but no action. UpdateUI works through pointers bound to the row's own
 * elements, while fillGameMessagesRow finds them by path and leaves the sender's id to whoever
 * wires the reply.
 */
#include "screens/rows/game_messages_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rows/game_row_parts.h"

GameMessagesData::GameMessagesData(int CountryID, std::string CountryFlag, std::string CountryName,
                                   std::string SenderMessageTxt)
    : CountryID(CountryID), CountryFlag(std::move(CountryFlag)), CountryName(std::move(CountryName)),
      SenderMessageTxt(std::move(SenderMessageTxt)) {}

void GameMessagesItem::UpdateUI(const GameMessagesData& record) {
    // The id is kept in the component and isn't displayed.
    countryID = record.CountryID;
    countryFlag->setSprite(record.CountryFlag);
    countryName->setText(record.CountryName);
    senderMessageTxt->setText(record.SenderMessageTxt);
}

void GameMessagesItem::onCreate() { bindSlots(); }

void GameMessagesItem::bindSlots() {
    engine::GameObject& row = gameObject();
    // The reply icon belongs to the last column; until it exists nothing is bound, and the
    // pointers aren't ready for UpdateUI.
    if (!row.childAtPath("2/0")) return;  // still being built
    countryFlag = rowElement(row, "0/0/0").getComponent<engine::Image>();
    countryName = rowElement(row, "0/0/1").getComponent<engine::Text>();
    senderMessageTxt = rowElement(row, "1/0/1").getComponent<engine::Text>();
}

// Three columns: portrait over the sender's name, the message, the reply button.
engine::GameObject& GameMessagesItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    gamerows::CountryTextIconRow row =
        gamerows::countryTextIconRow(kit, parent, "GameMessagesItem", "senderMessageTxt", "replyButton",
                                     "Sprites/drawable-xxxhdpi/icon_envelope_send");
    // The icon's element carries both the picture and the Button, so one path, 2/0, reaches
    // either.
    row.icon.gameObject().addComponent<engine::Button>();
    gamerows::tapArea(row.icon.gameObject());
    row.root.addComponent<GameMessagesItem>().bindSlots();
    row.root.setActive(false);
    return row.root;
}

const std::vector<RowPath>& GameMessagesItem::paths() {
    using K = RowPath::Kind;
    // The icon is listed only as a Button because its picture comes from the template and no fill
    // replaces it.
    static const std::vector<RowPath> table{
        {"0/0/0", K::Image},
        {"0/0/1", K::Text},
        {"1/0/1", K::Text},
        {kGameMessagesReply, K::Button},
    };
    return table;
}

void fillGameMessagesRow(engine::GameObject& copy, const GameMessagesData& record, const RowFill&) {
    gamerows::setPicture(copy, "0/0/0", record.CountryFlag);
    gamerows::setText(copy, "0/0/1", record.CountryName);
    gamerows::setText(copy, "1/0/1", record.SenderMessageTxt);
}
