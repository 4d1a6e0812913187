#pragma once
// The answer menu of a proposal made to the player's country, opened from the relations news with
// the record's id in Zimo_Handler::newID: the two answers of its kind (accept or decline), which
// change both countries' relations, rewrite the record and lead back to the news.
#include <array>

#include "screens/base/screen.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class menuSelectDiplomacyNews : public engine::ComponentOf<menuSelectDiplomacyNews, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    menuSelectDiplomacyNews(ScreenContext& context, ScreenId id);

    // The record loaded at the last refresh.
    static inline int RNewsID = 0, RNewsPrimaryID = 0, RNewsTargetID = 0, RNewsRelationsOP = 0, RNewsBeforeOP = 0,
                      RelationsTurnNumber = 0;
    static inline int opRelationsImprove = 0, opCeaseFireData = 0, opThreatenData = 0;
    // The chosen answer: its code 101..108, the operation applied and the sound that follows.
    static inline int CeaseFireData = 0, RelationsOP = 0, relationsSelected = 0;
    // The arguments of the last answer applied.
    static inline int rurNewsID = 0, rurIDX = 0, rurIDY = 0, rurRelationsOP = 0, rurRelationsBefore = 0,
                      rurCeaseFireData = 0;

    bool checkIfHumanAction = false;

    // The answer buttons' action, 1..8 in the order of the answers.
    void selectDiplomacyAction(int actionType);
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackToScreen(); }

private:
    void RelationsUpdate(int rNewsID, int rIDX, int rIDY, int rRelationsOP, int rRelationsBefore, int rCeaseFireData);
    void loadRecord();

    engine::Text* menuTitle = nullptr;
    std::array<engine::GameObject*, 8> RelationsOptions{};
    std::array<engine::Text*, 8> OptionText{};
};
