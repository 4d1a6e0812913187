#pragma once
// The United Nations resolution's vote row: the voting country's portrait and name, its vote
// (with the bribe it took) and the vote's icon.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "screens/rows/row_pair.h"

class ScreenKit;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct GameUNVoteData {
    GameUNVoteData(int CountryID, std::string CountryFlag, std::string CountryName, std::string TxtVoteType,
                   std::string ImgVoteIcon);

    int CountryID;
    std::string CountryFlag;  // picture resource name
    std::string CountryName;
    std::string TxtVoteType;
    std::string ImgVoteIcon;  // picture resource name
};

class GameUNVoteItem : public engine::ComponentOf<GameUNVoteItem> {
public:
    int countryID = 0;
    engine::Image* countryFlag = nullptr;
    engine::Text* countryName = nullptr;
    engine::Text* txtVoteType = nullptr;
    engine::Image* imgVoteIcon = nullptr;

    void UpdateUI(const GameUNVoteData& record);

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();

    // A copy binds its slots to its own elements.
    void onCreate() override;

private:
    void bindSlots();
};

void fillGameUNVoteRow(engine::GameObject& copy, const GameUNVoteData& record, const RowFill& how);
