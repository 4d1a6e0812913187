/*
 * Builds the notifications menu, sends its three kinds of request and polls for their answers
 * every frame. Each button that sends a request raises its own awaited flag, and the matching take
 * method lowers it once the answer is in, then redraws the menu or reports an error. The request
 * states live in the handler, while the flags are static and shared by all instances. Redrawing
 * means opening this same screen again, which leads back through refresh.
 */
#include "screens/online/menu_select_multiplayer_notifications.h"

#include <cstddef>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/fitted_text.h"
#include "screens/online/notifications_operations.h"
#include "screens/online/online_hub_operations.h"
#include "screens/online/pop_multiplayer_contact_allow.h"
#include "screens/online/request_faults.h"
#include "screens/shared/help_cards.h"
#include "state/codes/error_return_code.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"

namespace {

using L = LanguageData;

constexpr float kSubtitleHeight = 160.0f;
// Indexed by option number minus 1, so option 1 reads the first key; the options array follows the
// same rule.
constexpr std::array<ScreenKit::Key, 4> kOptionKeys{&L::_GAMEUPDATE1369, &L::_GAMEUPDATE1370, &L::_GAMEUPDATE1371,
                                                    &L::_GAMEUPDATE1372};

}  // namespace

// The flags are static and would otherwise carry over from an earlier instance, leaving the new
// menu waiting for requests it never sent.
menuSelectMultiplayerNotifications::menuSelectMultiplayerNotifications(ScreenContext& context, ScreenId id)
    : ComponentOf(context, id) {
    updateStatus = allowReloadOnce = false;
    resendAwaited = optionAwaited = reloadAwaited = false;
}

// Only a new visit gives the reload entry back. The menu's own redraw passes no such argument, so
// a used entry stays used through it.
void menuSelectMultiplayerNotifications::receive(ScreenContext& /*context*/, const Args& args) {
    if (args.newVisit) allowReloadOnce = false;
}

void menuSelectMultiplayerNotifications::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    // The title joins two keys: the refresh sets it.
    auto frame = kit.frame(gameObject(), &L::_MULTIPL175, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("title");
    title = &frame.title;
    fittedText(frame.title, th.title, frame.title.alignment);

    subtitle = &kit.text(frame.body, "subtitle", th.body);
    subtitle->gameObject().rect().topBand(kSubtitleHeight, th.padding, th.padding, th.padding);
    fittedText(*subtitle, th.body, engine::TextAlignment::MiddleCenter, true);

    engine::kit::MenuList list = kit.menu(frame.body, "notificationsList");
    // The list starts below the subtitle band: one padding above the band, its 160 units, and one
    // padding beneath it.
    list.root.rect().stretch(0.0f, 0.0f, 0.0f, kSubtitleHeight + 2 * th.padding);
    // Captions that carry the chosen mark or depend on the address: the refresh sets them.
    for (int n = ContactAllow::FirstOption; n <= ContactAllow::LastOption; ++n)
        options[static_cast<std::size_t>(n - 1)] = &kit.menuItem(
            list, "selectedNotificationOption" + std::to_string(n), kOptionKeys[static_cast<std::size_t>(n - 1)],
            [this](int option) { selectedNotificationOption(option); }, n);
    setAddressButton = &kit.menuItem(list, "updateContactAllow", &L::_accountdata7, [this] { updateContactAllow(); });
    resendButton =
        &kit.menuItem(list, "resendVerificationEmail", &L::_GAMEUPDATE1384, [this] { resendVerificationEmail(); });
    reloadButton = &kit.menuItem(list, "reloadScreendata", &L::_MULTIPL173, [this] { reloadScreendata(); });
    kit.menuItem(list, "showMultiplayerInformation", &L::_information, [this] { showMultiplayerInformation(); });
}

void menuSelectMultiplayerNotifications::whenShown() {
    // Drops a reply flag raised before the menu was shown; showing it has already brought the
    // captions up to date or will do so through refresh.
    updateStatus = false;
    handler().showScreenNumber = ScreenNumber::NotificationsMenu;
}

void menuSelectMultiplayerNotifications::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    // Sets the visible caption and, with a screen reader on, the spoken one from the same text, so
    // the two cannot differ.
    const auto caption = [this](engine::Button& button, const std::string& text) {
        button.label()->setText(shown(text));
        if (screenReaderOn()) setSpoken(button.gameObject(), shown(text));
    };
    title->setText(shown(texts._MULTIPL175.InnerText() + " " + texts._GAMEUPDATE1309.InnerText()));
    // Below 1 there is no address to show, so a fixed text stands alone; from 1 upwards
    // contactOption is appended after a space.
    subtitle->setText(shown(h.playerContactAllow < 1 ? texts._GAMEUPDATE1367.InnerText()
                                                     : texts._GAMEUPDATE1368.InnerText() + " " + h.contactOption));
    for (int n = ContactAllow::FirstOption; n <= ContactAllow::LastOption; ++n) {
        std::string text = (texts.*kOptionKeys[static_cast<std::size_t>(n - 1)]).InnerText();
        if (h.playerContactAllow == n) text += " (" + texts._GAMEUPDATE1186.InnerText() + ")";
        caption(*options[static_cast<std::size_t>(n - 1)], text);
    }
    // Three cases: awaiting confirmation has its own caption and is tested first, values below 1
    // use the same key as the layout, and all others get the third caption.
    const ScreenKit::Key setAddress = h.playerContactAllow == ContactAllow::AwaitingConfirmation ? &L::_GAMEUPDATE1378
                                      : h.playerContactAllow < 1                                 ? &L::_accountdata7
                                                                                                 : &L::_GAMEUPDATE1379;
    caption(*setAddressButton, (texts.*setAddress).InnerText());
    // Which entries show depends on the handler and on whether the reload was already used, so a
    // change to either needs a redraw to become visible.
    const NotificationEntries entries = notificationEntries(h, allowReloadOnce);
    resendButton->gameObject().setActive(entries.resend);
    setAddressButton->gameObject().setActive(entries.setAddress);
    reloadButton->gameObject().setActive(entries.reload);
}

// The take methods come first because they read the same status fields that the code below sets to
// 0. Each may open another screen, so the rest of the frame is skipped once this menu is no longer
// active.
void menuSelectMultiplayerNotifications::everyFrame() {
    takeResendReply();
    if (!gameObject().activeInHierarchy()) return;
    takeOptionReply();
    if (!gameObject().activeInHierarchy()) return;
    takeReloadReply();
    if (!gameObject().activeInHierarchy()) return;
    Zimo_Handler& h = handler();
    // Handling this case lowers updateStatus, so the next block is skipped and the menu is redrawn
    // at most once here per frame.
    if (updateStatus && h.updateContactAllowStatus2 == 1) {
        updateStatus = false;
        h.updateContactAllowStatus2 = 0;
        refreshMenu();
    }
    if (updateStatus && h.updateContactAllowStatus1 != 1) {
        updateStatus = false;
        h.updateContactAllowStatus1 = 0;
        refreshMenu();
    }
}

void menuSelectMultiplayerNotifications::takeResendReply() {
    if (!resendAwaited) return;
    Zimo_Handler& h = handler();
    const RequestProgress progress = requestProgress(h.updateContactAllowStatus1, h.updateContactAllowUnused1);
    if (progress.waiting()) return;
    // Lowered before the outcome is handled, so one answer is acted on once.
    resendAwaited = false;
    if (progress.accepted()) {
        // The address now awaits the mail sent again.
        refreshMenu();
    } else if (progress.kind == RequestProgress::Kind::Fault) {
        // Nothing was sent: the entry is offered again.
        h.resendVerificationEmail = false;
        report(progress.message);
    }
    // A refusal raises updateStatus, which refreshes the menu below.
}

// Only a fault is reported from here; the redraw after an accepted option happens in everyFrame.
void menuSelectMultiplayerNotifications::takeOptionReply() {
    if (!optionAwaited) return;
    Zimo_Handler& h = handler();
    const RequestProgress progress = requestProgress(h.updateContactAllowStatus2, h.updateContactAllowUnused2);
    if (progress.waiting()) return;
    optionAwaited = false;
    // An accepted option raises updateStatus; a refused one changes nothing on screen.
    if (progress.kind == RequestProgress::Kind::Fault) report(progress.message);
}

// Unlike the other two, this one reports a refusal as well as a fault, since both leave the
// profile unrefreshed.
void menuSelectMultiplayerNotifications::takeReloadReply() {
    if (!reloadAwaited) return;
    const RequestProgress progress = connectProgress(handler());
    if (progress.waiting()) return;
    reloadAwaited = false;
    if (progress.accepted()) {
        refreshMenu();
        return;
    }
    // The profile is as it was: the entry may be used again.
    allowReloadOnce = false;
    report(unansweredMessage(progress));
}

void menuSelectMultiplayerNotifications::report(int message) {
    showErrorMessage({message, ErrorReturnCode::OnlineNotifications});
}

void menuSelectMultiplayerNotifications::updateContactAllow() {
    stopSound();
    // Clears the status left by an earlier request before the pop-up opens.
    handler().updateContactAllowStatus1 = 0;
    open<popMultiplayerContactAllow>({.refreshTexts = true});
}

void menuSelectMultiplayerNotifications::resendVerificationEmail() {
    prepareResend(handler());
    resendAwaited = true;
    handler().PostGameMultiplayerNotificationsContactAllowStep1();
}

void menuSelectMultiplayerNotifications::reloadScreendata() {
    // Further presses do nothing until a failed reload or a new visit lowers the flag; after a
    // success it stays raised.
    if (allowReloadOnce) return;
    allowReloadOnce = true;
    prepareReload(handler());
    reloadAwaited = true;
    handler().PostGameMultiplayerConnect();
}

void menuSelectMultiplayerNotifications::selectedNotificationOption(int option) {
    // A nonzero result is the message to show, and then no request is sent and nothing is awaited.
    const int refusal = chooseNotificationOption(handler(), option);
    if (refusal != 0) {
        showErrorMessage({refusal, ErrorReturnCode::OnlineNotifications});
        return;
    }
    optionAwaited = true;
    handler().PostGameMultiplayerNotificationsContactAllowStep2();
}

void menuSelectMultiplayerNotifications::showMultiplayerInformation() {
    Zimo_Handler& h = handler();
    // The information screen is opened by id without arguments, so its caller and type are set in
    // the handler beforehand.
    h.optionInformationScreen = HelpCaller::OnlineNotifications;
    h.optionInformationType = 0;
    open(ScreenId::popOptionInformation);
}

void menuSelectMultiplayerNotifications::goBackToScreen() { open(ScreenId::showGameMultiplayerOnlineSettings); }
