/*
 * Builds a news row of one picture and one sentence, and fills copies of it from a
 * GameNewsGeneralData record. The template's child order fixes the two path constants, which
 * onCreate, paths() and the fill function share. UpdateUI writes through the slots that onCreate
 * found, while fillGameNewsGeneralRow looks the elements up by path and also sets the line spacing
 * for the current language.
 */
#include "screens/rows/game_news_general_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/screen_kit.h"
#include "screens/rows/row_line_spacing.h"
#include "text/language.h"

namespace {

// The picture is centred in the height, so 230 - 170 leaves 30 units above and 30 below it.
constexpr float kRowHeight = 230.0f;
constexpr float kPictureSide = 170.0f;

constexpr const char* kPicture = "2/0";
constexpr const char* kSentence = "1/0/1";

}  // namespace

// A slot that is still null is skipped, so a row lacking one element still shows the other.
void GameNewsGeneralItem::UpdateUI(const GameNewsGeneralData& data) const {
    if (imgType) imgType->setSprite(data.ImgType);
    if (txtNews) txtNews->setText(data.TxtNews);
}

void GameNewsGeneralItem::onCreate() {
    if (auto* picture = gameObject().childAtPath(kPicture)) imgType = picture->getComponent<engine::Image>();
    if (auto* sentence = gameObject().childAtPath(kSentence)) txtNews = sentence->getComponent<engine::Text>();
}

engine::GameObject& GameNewsGeneralItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& root = parent.createChild("GameNewsGeneralItem");
    root.rect().topBand(kRowHeight);

    engine::GameObject& background = root.createChild("Background");
    background.rect().stretch(0, th.spacing * 0.5f, 0, th.spacing * 0.5f);
    background.addComponent<engine::Image>().color = th.listRowEven;

    // The sentence fills the row beside the picture.
    engine::GameObject& sentence = root.createChild("Sentence");
    // The left inset is the padding before the picture, the picture's 170 units and one more
    // padding as the gap to the sentence.
    sentence.rect().stretch(kPictureSide + 2 * th.padding, th.spacing, th.padding, th.spacing);
    engine::GameObject& box = sentence.createChild("SentenceBox");
    box.rect().stretch();
    // Takes index 0 in the box, which makes the text below child 1, as kSentence expects.
    box.createChild("Margin").rect().stretch();
    engine::Text& text = kit.text(box, "txtNews", th.body);
    text.gameObject().rect().stretch();
    text.alignment = engine::TextAlignment::MiddleLeft;
    text.wrap = true;
    // The text wraps in its box and shrinks from the body size, but not below the smallest
    // readable size.
    text.autoSize = true;
    text.minSize = engine::theme().smallestReadable;
    text.maxSize = th.body;

    engine::GameObject& pictureCell = root.createChild("Picture");
    pictureCell.rect().anchorAt({0.0f, 0.5f}, {kPictureSide, kPictureSide}, {th.padding, 0.0f});
    // With the pivot on the left edge, the padding offset above is the distance from the row's
    // edge to the picture's edge, not to its centre.
    pictureCell.rect().pivot = {0.0f, 0.5f};
    engine::Image& picture = kit.picture(pictureCell, "imgType", "");
    picture.gameObject().rect().stretch();

    auto& view = root.addComponent<GameNewsGeneralItem>();
    view.imgType = &picture;
    view.txtNews = &text;
    root.setActive(false);
    return root;
}

const std::vector<RowPath>& GameNewsGeneralItem::paths() {
    static const std::vector<RowPath> table{
        {kPicture, RowPath::Kind::Image},
        {kSentence, RowPath::Kind::Text},
    };
    return table;
}

void fillGameNewsGeneralRow(engine::GameObject& row, const GameNewsGeneralData& data, const RowFill& /*how*/) {
    rowElement(row, kPicture).getComponent<engine::Image>()->setSprite(data.ImgType);
    auto* text = rowElement(row, kSentence).getComponent<engine::Text>();
    text->setText(data.TxtNews);
    // Read from the global language at fill time, so a row filled before a language change keeps
    // the old spacing until it is filled again.
    text->lineSpacing = rowLineSpacing(Language::GlobalLanguageVariable);
}
