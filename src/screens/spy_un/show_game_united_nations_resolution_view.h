#pragma once
// A decided United Nations resolution: who proposed what against whom, whether it passed, the
// counts, what it did, and every country's vote with the bribe it took. Its sound and animation
// tell the player whether the player's side won.
#include <string>
#include <vector>

#include "screens/base/screen.h"
#include "screens/rows/game_un_vote_row.h"
#include "screens/spy_un/un_screen_parts.h"

class Zimo_Handler;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The outcome for the playing country: its side won, lost, or it was neither sender nor target.
namespace ResolutionOutcome {
enum : int { Won = 1, Lost = 2, Neither = 5 };
}  // namespace ResolutionOutcome
int resolutionOutcomeFor(const Zimo_Handler& h);

class showGameUnitedNationsResolutionView : public engine::ComponentOf<showGameUnitedNationsResolutionView, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameUnitedNationsResolutionView(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        updateData = false;
        reloadAnimation = false;
        animationImage.clear();
    }

    static inline bool updateData = false;
    static inline bool reloadAnimation = false;
    static inline std::string animationImage;

    int checkTypeImageSoundShow = 0;
    std::vector<GameUNVoteData> DataList;

    void UpdatePanel();
    void loadGifPath();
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
    unscreen::KeptParts parts_;
    engine::Text* unResultsText = nullptr;
    engine::GameObject* Container = nullptr;
    engine::GameObject* GameUNVoteItem_ = nullptr;
};
