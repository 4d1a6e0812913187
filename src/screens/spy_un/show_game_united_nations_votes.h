#pragma once
// The vote on one United Nations resolution: who proposes what against whom, the bribe on offer
// for each vote, and the Yes, No and Abstain buttons. The player's vote lets every other country
// vote at once; the decided resolution then shows in the resolution view.
#include "screens/base/screen.h"
#include "screens/spy_un/un_screen_parts.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class showGameUnitedNationsVotes : public engine::ComponentOf<showGameUnitedNationsVotes, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    showGameUnitedNationsVotes(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        showErrorOnce = false;
    }

    // Set at every showing; cleared once the screen reported a missing resolution.
    static inline bool showErrorOnce = false;

    // A vote may be sent; cleared while one is handled.
    bool allowToVote = false;
    // What the player would receive for a yes and for a no.
    int bribeMoneyGetYES = 0;
    int bribeMoneyGetNO = 0;

    // The Yes, No and Abstain buttons (1, 2, 3).
    void sendVote(int voteGet);
    void showUnitedNations();
    void showGameMenu();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void onEscape() override { showUnitedNations(); }
    void goBack() override { showUnitedNations(); }

private:
    void report(int message, int returnScreen, bool keepSound);

    bool missingResolution_ = false;
    unscreen::KeptParts parts_;

    engine::Text* unRequestText = nullptr;
    engine::GameObject* vote_tr = nullptr;
    engine::GameObject* voteYes = nullptr;
    engine::GameObject* voteNo = nullptr;
    engine::Text* vote_yes_txt = nullptr;
    engine::Text* vote_no_txt = nullptr;
};
