#pragma once
// A scene with a list to build row templates in, every text key showing its own name, and the
// readers of a filled copy's elements.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/base/screen_kit.h"
#include "support/key_name_tables.h"
#include "support/test_driver.h"

// One text of a filled row: what it shows and, with the screen reader on, what it says (none:
// the fill gives it no label).
struct ShownText {
    std::string_view path;
    std::string shown;
    std::optional<std::string> spokenWhenOn;
};

class GameRowTest : public texttables::KeyNames {
protected:
    GameRowTest() {
        driver_.loadScene([&](engine::Scene& scene) { list_ = &scene.root().createChild("List"); });
    }

    // A shown copy of the pair's template, as a list screen makes it.
    template <class Item>
    engine::GameObject& copyOf() {
        engine::GameObject& rowTemplate = Item::buildTemplate(kit_, *list_);
        return kit_.cloneRow(rowTemplate, *list_);
    }

    static std::string text(engine::GameObject& row, std::string_view path) {
        return element(row, path).getComponent<engine::Text>()->text();
    }
    static std::string sprite(engine::GameObject& row, std::string_view path) {
        return element(row, path).getComponent<engine::Image>()->spriteName();
    }
    static float lineSpacing(engine::GameObject& row, std::string_view path) {
        return element(row, path).getComponent<engine::Text>()->lineSpacing;
    }
    // The screen-reader label of an element; none when nothing gave it one.
    static std::optional<std::string> spoken(engine::GameObject& row, std::string_view path) {
        auto* label = element(row, path).getComponent<engine::ScreenReaderLabel>();
        return label ? std::optional<std::string>(label->text) : std::nullopt;
    }

    // Each text shows its value; with the reader on it says its label, with it off it says
    // nothing the fill gave it.
    static void expectTexts(engine::GameObject& row, const std::vector<ShownText>& texts, bool accessible) {
        for (const ShownText& t : texts) {
            SCOPED_TRACE(std::string(t.path));
            EXPECT_EQ(text(row, t.path), t.shown);
            EXPECT_EQ(spoken(row, t.path), accessible ? t.spokenWhenOn : std::nullopt);
        }
    }

    // For the rows whose cells carry the label themselves: with the reader on each text shows its
    // label and value, with it off the value alone; neither gains a separate spoken label.
    static void expectLabelledCells(engine::GameObject& row, const std::vector<ShownText>& texts, bool accessible) {
        for (const ShownText& t : texts) {
            SCOPED_TRACE(std::string(t.path));
            EXPECT_EQ(text(row, t.path), accessible ? *t.spokenWhenOn : t.shown);
            EXPECT_EQ(spoken(row, t.path), std::nullopt);
        }
    }

private:
    static engine::GameObject& element(engine::GameObject& row, std::string_view path) {
        engine::GameObject* found = row.childAtPath(path);
        if (!found) throw std::logic_error("no element at " + std::string(path));
        return *found;
    }

    engine::testing::TestDriver driver_;
    engine::GameObject* list_ = nullptr;
    ScreenKit kit_;
};
