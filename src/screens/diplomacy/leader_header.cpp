/*
 * Builds the band at the top of a screen body, with a square portrait at the left and an area for
 * content beside it, and can fill that area with a money line. The caller passes the returned
 * header on to the money line and fills in the picture and the text itself.
 */
#include "screens/diplomacy/leader_header.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/theme.h"

LeaderHeader leaderHeader(ScreenKit& kit, engine::GameObject& body, float height, float portraitSide) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& band = body.createChild("Header");
    band.rect().topBand(height, th.spacing, th.padding, th.padding);
    engine::GameObject& imageViewTop = band.createChild("imageViewTop");
    imageViewTop.rect().anchorAt({0.0f, 0.5f}, {portraitSide, portraitSide});
    // With the pivot on the left edge the portrait starts at the band's edge and is centred in its
    // height.
    imageViewTop.rect().pivot = {0.0f, 0.5f};
    kit.speaks(imageViewTop, &LanguageData::_GAMEUPDATE1005);
    // The picture starts without a sprite; the caller sets one through the returned reference.
    engine::Image& menuIcon = kit.picture(imageViewTop, "menuIcon", "");
    menuIcon.gameObject().rect().stretch();
    menuIcon.raycastTarget = false;
    engine::GameObject& beside = band.createChild("Beside");
    // The left inset is the portrait's width plus the padding, so content here does not run under
    // the portrait.
    beside.rect().stretch(portraitSide + th.padding, 0.0f, 0.0f, 0.0f);
    return {band, menuIcon, beside};
}

engine::Text& moneyBeside(ScreenKit& kit, const LeaderHeader& header) {
    const engine::Theme& th = engine::theme();
    engine::Text& money = kit.text(header.beside, "wMoney", th.heading);
    money.gameObject().rect().stretch();
    fittedText(money, th.heading, engine::TextAlignment::MiddleLeft).color = th.accent;
    return money;
}
