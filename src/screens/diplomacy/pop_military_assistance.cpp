/*
 * Lets the player type an amount for each unit kind and sends the units to the country in
 * DCountryID. SubmitData reads and checks the fields, hands the gift to sendMilitaryAid and raises
 * two flags, which everyFrame turns into a refresh with the confirmation line and a looping sound.
 * refresh reloads the holdings, so the numbers shown after a gift are the reduced ones. The fields
 * and holding texts are kept in the order of militaryAidKinds().
 */
#include "screens/diplomacy/pop_military_assistance.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/base/message_popup.h"
#include "state/codes/error_return_code.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

constexpr float kPanelHeight = 1600.0f;
constexpr float kTitleBand = 120.0f;
constexpr float kRowHeight = 120.0f;
constexpr float kRowGap = 16.0f;
constexpr float kInputWidth = 300.0f;
constexpr float kSentLineHeight = 110.0f;
constexpr float kButtonWidth = 380.0f;
// Counts of a 32-bit holding fit in ten digits and a sign.
constexpr int kInputCharacters = 11;

}  // namespace

void popMilitaryAssistance::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    MessagePopup popup = messagePopup(kit, gameObject(), &LanguageData::_send,
                                      {"popupText", "clickClose", kPanelHeight}, [this] { goBackButton(); });
    popTitle = &popup.popup.title;
    // The holdings and amounts take the panel's body; the message line is not used.
    popup.popup.message.gameObject().setActive(false);

    engine::GameObject& panel = popup.popup.panel;
    // The first row starts at 120 plus two paddings and each row moves the next one down by 120 +
    // 16 = 136. Eight rows take 1088, so the confirmation line starts at 1208 plus two paddings,
    // inside the panel's 1600.
    float top = kTitleBand + 2 * th.padding;
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) {
        const MilitaryAidKind& kind = militaryAidKinds()[k];
        engine::GameObject& row = panel.createChild(std::string("Row") + kind.inputName);
        row.rect().topBand(kRowHeight, top, th.padding, th.padding);
        top += kRowHeight + kRowGap;

        engine::Text& holding = kit.text(row, kind.holdingName, th.body);
        holding.alignment = engine::TextAlignment::MiddleLeft;
        holding.autoSize = true;
        holding.minSize = th.small * 3 / 4;
        holding.maxSize = th.body;
        holdings_[k] = &holding;

        engine::InputField& input = engine::kit::inputField(row, kind.inputName, "0");
        // Darker than the panel, so the field shows where to type.
        input.gameObject().getComponent<engine::Image>()->color = th.background;
        input.contentType = engine::InputField::ContentType::Integer;
        input.characterLimit = kInputCharacters;
        ScreenKit::localized(*input.textComponent());
        ScreenKit::localized(*input.placeholder());
        inputs_[k] = &input;
    }

    engine::GameObject& sentBox = panel.createChild("popupTitleText_military_assistance_sentGO");
    sentBox.rect().topBand(kSentLineHeight, top, th.padding, th.padding);
    popupTitleText_military_assistance_sentGO = &sentBox;
    engine::Text& sent = kit.text(sentBox, "popupTitleText_military_assistance_sent", th.body);
    sent.gameObject().rect().stretch();
    sent.alignment = engine::TextAlignment::MiddleCenter;
    sent.color = th.accent;
    sent.wrap = true;
    sent.autoSize = true;
    sent.minSize = th.small * 3 / 4;
    sent.maxSize = th.body;
    popupTitleText_military_assistance_sent = &sent;

    close_ = &popup.close.gameObject();
    engine::Button& send =
        kit.button(popup.popup.buttons, "SubmitData", &LanguageData::_send, [this] { SubmitData(); });
    send.label()->gameObject().setName("clickSend");
    send_ = &send.gameObject();
    // Starts with the left-to-right placing, which also sets rightToLeft_ to match what is on
    // screen; refresh compares against it.
    placeRows(false);
}

void popMilitaryAssistance::whenShown() {
    clearErrorCodes();
    // Flags left from an earlier showing are cleared, so an old gift brings back neither its
    // confirmation line nor its sound.
    forcesSentShowText = false;
    activateUpdate = false;
    forcesSent = false;
    clearInputs();
    handler().popMilitaryAssistanceReloadOnce = true;
}

void popMilitaryAssistance::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    // Slot X is reloaded before the holdings are read, so a refresh after a gift shows what is
    // left.
    h.getPlayingCountryData();
    popTitle->setText(shown(texts._send.InnerText() + " " + texts._GAMEUPDATE1260.InnerText() + " " +
                            Map::CountryText(h.DCountryID)));
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) {
        const MilitaryAidKind& kind = militaryAidKinds()[k];
        holdings_[k]->setText(
            shown((texts.*kind.name).InnerText() + ": " + Functions::getFormatedAmount(h.*kind.holdingX)));
        if (screenReaderOn())
            setSpoken(inputs_[k]->gameObject(),
                      shown(texts._GAMEUPDATE1265.InnerText() + " " + (texts.*kind.name).InnerText()));
    }
    // The two flags have opposite senses, so equal values mean that the rows are placed for the
    // other direction. With rightToLeft_ false and isFontLTR false, the rows are placed again from
    // right to left; otherwise nothing moves.
    if (rightToLeft_ == h.isFontLTR) placeRows(!h.isFontLTR);
    popupTitleText_military_assistance_sentGO->setActive(forcesSentShowText);
    if (forcesSentShowText)
        popupTitleText_military_assistance_sent->setText(
            shown(texts._GAMEUPDATE1260.InnerText() + " " + texts._GAMEUPDATE1270.InnerText()));
}

void popMilitaryAssistance::everyFrame() {
    // Each flag is cleared as it is handled, so a gift is shown and sounded once.
    // forcesSentShowText has to be true before refreshNow, because refresh decides from it whether
    // the line is visible; it stays true until the pop-up is shown again.
    if (activateUpdate) {
        activateUpdate = false;
        forcesSentShowText = true;
        refreshNow();
    }
    if (forcesSent) {
        forcesSent = false;
        // Loops until a sound stop: leaving the pop-up stops it.
        startRoutine(SoundManager::PlaySoundThread(Sound::GetRelationsSoundByOP(RelationsSound::MoveForces), true));
    }
}

void popMilitaryAssistance::SubmitData() {
    std::array<std::string, kMilitaryAidKindCount> fields;
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) fields[k] = inputs_[k]->text();
    const std::optional<MilitaryAidAmounts> amounts = readMilitaryAidAmounts(fields);
    // If any field is not a whole number nothing is sent, not even the amounts that could be read.
    if (!amounts) {
        refreshNow();
        return;
    }
    Zimo_Handler& h = handler();
    // Both the stock check and sendMilitaryAid work on slot X, so the player's country is loaded
    // before either runs.
    h.getPlayingCountryData();
    // Amounts above the holding must be stopped here, since sendMilitaryAid subtracts without
    // comparing. The typed amounts are left in the fields.
    if (const int code = militaryAidStockError(h, *amounts); code != 0) {
        showErrorMessage({code, ErrorReturnCode::MilitaryAssistance}, {.stopSound = false});
        return;
    }
    // With every amount below 1 there is no gift, so neither news nor a confirmation follows.
    if (!anyMilitaryAid(*amounts)) return;
    sendMilitaryAid(h, h.DCountryID, *amounts);
    activateUpdate = true;
    forcesSent = true;
    // Back to zeros, so that pressing Send again does not repeat the gift.
    clearInputs();
}

void popMilitaryAssistance::goBackButton() { open(ScreenId::showGameDiplomacy); }

// Each field sits on the side where its line of text ends, so it reads after the holding.
void popMilitaryAssistance::placeRows(bool rightToLeft) {
    rightToLeft_ = rightToLeft;
    // The holding's text gives up the field's 300 units and one spacing on the side where the
    // field stands, so the two never overlap.
    const float textInset = kInputWidth + engine::theme().spacing;
    const float fieldSide = rightToLeft ? 0.0f : 1.0f;
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) {
        holdings_[k]->gameObject().rect().stretch(rightToLeft ? textInset : 0.0f, 0, rightToLeft ? 0.0f : textInset, 0);
        engine::RectTransform& field = inputs_[k]->gameObject().rect();
        field.anchorAt({fieldSide, 0.5f}, {kInputWidth, kRowHeight});
        // The pivot lies on the same side as the anchor, so the field's edge meets the row's edge
        // and its width runs inward.
        field.pivot = {fieldSide, 0.5f};
    }
    // Close comes first in the reading order, Send last.
    const engine::Vec2 size{kButtonWidth, engine::theme().buttonHeight};
    close_->rect().anchorAt({rightToLeft ? 0.75f : 0.25f, 0.5f}, size);
    send_->rect().anchorAt({rightToLeft ? 0.25f : 0.75f, 0.5f}, size);
}

// The fields get "0" rather than an empty text, because wholeNumber gives no value for an empty
// field and one such field blocks the whole gift.
void popMilitaryAssistance::clearInputs() {
    for (engine::InputField* input : inputs_) input->setText("0");
}
