#pragma once
// A row pair's template built in a scene, and copies of it filled as a list screen fills them,
// with every key's text its own name so a row shows which keys it joined.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/base/screen_kit.h"
#include "screens/rows/row_pair.h"
#include "support/key_name_tables.h"
#include "support/test_driver.h"

class RowFillTest : public texttables::KeyNames {
protected:
    RowFillTest() {
        driver_.loadScene([&](engine::Scene& scene) { list_ = &scene.root().createChild("Container"); });
    }

    // A shown copy of the template that build() makes.
    template <class Item>
    engine::GameObject& copyOf() {
        engine::GameObject& rowTemplate = Item::buildTemplate(kit_, *list_);
        return kit_.cloneRow(rowTemplate, *list_);
    }

    // The template itself: its view's slots are bound to its own elements.
    template <class Item>
    engine::GameObject& templateOf() {
        return Item::buildTemplate(kit_, *list_);
    }

    // A copy's view shows a record in the copy's element at path; the template stays as built.
    template <class Item, class Record>
    void expectViewOfCopyShowsInCopy(const Record& record, std::string_view path, bool picture = false) {
        engine::GameObject& rowTemplate = Item::buildTemplate(kit_, *list_);
        engine::GameObject& copy = kit_.cloneRow(rowTemplate, *list_);
        const auto shown = [&](engine::GameObject& row) { return picture ? spriteAt(row, path) : textAt(row, path); };
        const std::string asBuilt = shown(rowTemplate);
        copy.getComponent<Item>()->UpdateUI(record);
        EXPECT_NE(shown(copy), asBuilt);
        EXPECT_EQ(shown(rowTemplate), asBuilt);
    }

    static std::string textAt(engine::GameObject& row, std::string_view path) {
        return rowElement(row, path).getComponent<engine::Text>()->text();
    }
    static std::string spriteAt(engine::GameObject& row, std::string_view path) {
        return rowElement(row, path).getComponent<engine::Image>()->spriteName();
    }
    // The screen-reader label at path; "" when none was set.
    static std::string spokenAt(engine::GameObject& row, std::string_view path) {
        auto* label = rowElement(row, path).getComponent<engine::ScreenReaderLabel>();
        return label ? label->text : std::string();
    }
    static bool shownAt(engine::GameObject& row, std::string_view path) { return rowElement(row, path).activeSelf(); }

    static constexpr RowFill kReaderOff{.accessible = false};
    static constexpr RowFill kReaderOn{.accessible = true};

private:
    engine::testing::TestDriver driver_;
    ScreenKit kit_;
    engine::GameObject* list_ = nullptr;
};
