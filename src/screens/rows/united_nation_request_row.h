#pragma once
// The United Nations list's row: the resolution's status icon, the target's portrait, the
// resolution's picture and description, and the vote button.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "screens/rows/row_pair.h"

class ScreenKit;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct UnitedNationRequestData {
    UnitedNationRequestData(int RequestID, std::string ImgVoteIcon, std::string ImgCountry, std::string ImgRequest,
                            std::string TxtRequest, std::string TxtVote);

    int RequestID;
    std::string ImgVoteIcon;  // picture resource names
    std::string ImgCountry;
    std::string ImgRequest;
    std::string TxtRequest;
    std::string TxtVote;
};

class UnitedNationRequestItem : public engine::ComponentOf<UnitedNationRequestItem> {
public:
    int requestID = 0;
    engine::Image* imgVoteIcon = nullptr;
    engine::Image* imgCountry = nullptr;
    engine::Image* imgRequest = nullptr;
    engine::Text* txtRequest = nullptr;
    engine::Text* txtVote = nullptr;

    void UpdateUI(const UnitedNationRequestData& record);

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();

    // A copy binds its slots to its own elements.
    void onCreate() override;

private:
    void bindSlots();
};

// The vote button; it carries the record's RequestID.
inline constexpr std::string_view kUnitedNationRequestVote = "0/4";

void fillUnitedNationRequestRow(engine::GameObject& copy, const UnitedNationRequestData& record, const RowFill& how);
