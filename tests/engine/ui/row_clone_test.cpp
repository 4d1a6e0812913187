// Lists made by copying a hidden row template.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/row_clone.h"
#include "engine/ui/text.h"
#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TestDriver;

Text& cellText(GameObject& row, const char* path) {
    GameObject* cell = row.childAtPath(path);
    // A wrong path ends the test with an error that names it, instead of a crash on a null cell.
    if (!cell) throw std::runtime_error(std::string("no cell at ") + path);
    return *cell->getComponent<Text>();
}

TEST(RowClone, CopiesAreShownIndependentAndReachedByChildIndexPaths) {
    TestDriver driver;
    GameObject* rowTemplate = nullptr;
    GameObject* container = nullptr;
    driver.loadScene([&](Scene& s) {
        auto row = kit::listRow(s.root(), "RowTemplate", 2);
        // The template is hidden before it is copied, so the copies are visible only if cloneRow
        // turns them on.
        row.root.setActive(false);
        row.root.addComponent<Button>();
        rowTemplate = &row.root;
        container = &s.root().createChild("Rows");
        container->rect().stretch();
    });
    const char* names[] = {"Ada", "Brin", "Cai"};
    std::vector<int> clicked;
    for (int i = 0; i < 3; ++i) {
        GameObject& row = cloneRow(*rowTemplate, *container);
        EXPECT_TRUE(row.activeInHierarchy());
        cellText(row, "0/1").setText(names[i]);
        cellText(row, "0/2").setText(std::to_string(10 * i));
        // The picture appears in rowCells as its sprite name, which lets the expected table check
        // it alongside the texts.
        row.childAtPath("0/0")->getComponent<Image>()->setSprite("Sprites/flag" + std::to_string(i));
        // The index is handed over next to the callback and passed back on a click, so one
        // callback can serve all the rows and still tell them apart.
        row.getComponent<Button>()->onClick([&](int index) { clicked.push_back(index); }, i);
    }
    driver.runFrames(1);
    EXPECT_EQ(driver.rowCells("Rows"), (std::vector<std::vector<std::string>>{
                                           {"Sprites/flag0", "Ada", "0"},
                                           {"Sprites/flag1", "Brin", "10"},
                                           {"Sprites/flag2", "Cai", "20"},
                                       }));
    // Filling the copies must leave the template as it was, hidden and without text, so that later
    // copies start clean.
    EXPECT_FALSE(rowTemplate->activeSelf());
    EXPECT_EQ(cellText(*rowTemplate, "0/1").text(), "");
    // The template has a picture at 0 and texts at 1 and 2, so index 3 is past the end. That and a
    // part that is not a number give null rather than an error.
    EXPECT_EQ(rowTemplate->childAtPath("0/3"), nullptr);
    EXPECT_EQ(rowTemplate->childAtPath("0/x"), nullptr);

    // Each copy's button has its own binding and finds its own caption.
    GameObject& second = *container->child(1);
    // The click is made directly on the button, without a pointer position, and returns true when
    // it is accepted.
    EXPECT_TRUE(second.getComponent<Button>()->click());
    EXPECT_EQ(clicked, (std::vector<int>{1}));
    // The button's label must be the first text of its own copy, not the one in the template it
    // was copied from.
    EXPECT_EQ(second.getComponent<Button>()->label(), &cellText(second, "0/1"));

    clearRows(*container);
    // The children are gone at once, before another frame runs, so a list can be refilled right
    // after clearing.
    EXPECT_EQ(container->childCount(), 0u);
    driver.runFrames(1);
    EXPECT_TRUE(driver.rowCells("Rows").empty());
    // Sibling indices start again from 0, which shows that nothing of the old rows still holds a
    // place.
    EXPECT_EQ(cloneRow(*rowTemplate, *container).siblingIndex(), 0);
}

}  // namespace
}  // namespace engine
