#pragma once
// The hot-seat messages list's row: the sender's portrait and name, the message, and the reply
// button.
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

struct GameMessagesData {
    GameMessagesData(int CountryID, std::string CountryFlag, std::string CountryName, std::string SenderMessageTxt);

    int CountryID;            // the sender's seat 1 to 8, 0 when no seat holds its country
    std::string CountryFlag;  // picture resource name
    std::string CountryName;
    std::string SenderMessageTxt;
};

class GameMessagesItem : public engine::ComponentOf<GameMessagesItem> {
public:
    int countryID = 0;
    engine::Image* countryFlag = nullptr;
    engine::Text* countryName = nullptr;
    engine::Text* senderMessageTxt = nullptr;

    void UpdateUI(const GameMessagesData& record);

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();

    // A copy binds its slots to its own elements.
    void onCreate() override;

private:
    void bindSlots();
};

// The reply button; it hands the record's CountryID to the screen's reply action.
inline constexpr std::string_view kGameMessagesReply = "2/0";

void fillGameMessagesRow(engine::GameObject& copy, const GameMessagesData& record, const RowFill& how);
