// Every row pair's template, built as its list screen builds it, has an element of the right kind
// at every path its fill reaches.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/base/screen_kit.h"
#include "screens/rows/row_pairs.h"
#include "support/test_driver.h"

namespace {

// Walks the registry returned by rowPairs(), builds each template in a list and looks up the paths
// its pair declares. An element must exist at each path and carry the component that this function
// matches to the declared kind.
bool hasKind(const engine::GameObject& element, RowPath::Kind kind) {
    switch (kind) {
        case RowPath::Kind::Image: return element.getComponent<engine::Image>() != nullptr;
        case RowPath::Kind::Text: return element.getComponent<engine::Text>() != nullptr;
        case RowPath::Kind::Button: return element.getComponent<engine::Button>() != nullptr;
    }
    // A kind without a case above ends here and fails the check.
    return false;
}

TEST(RowPairs, EveryPathOfEveryTemplateExistsWithItsKind) {
    engine::testing::TestDriver driver;
    engine::GameObject* list = nullptr;
    driver.loadScene([&](engine::Scene& scene) { list = &scene.root().createChild("List"); });
    for (const RowPairEntry& pair : rowPairs()) {
        SCOPED_TRACE(std::string(pair.view));
        ScreenKit kit;
        engine::GameObject& row = pair.buildTemplate(kit, *list);
        EXPECT_FALSE(row.activeSelf()) << "a template stays hidden";
        for (const RowPath& path : pair.paths()) {
            const engine::GameObject* element = row.childAtPath(path.path);
            // Asserted because the next line dereferences the element; a missing one ends the
            // whole test, so later pairs are not checked in that run.
            ASSERT_NE(element, nullptr) << path.path;
            EXPECT_TRUE(hasKind(*element, path.kind)) << path.path;
        }
    }
}

}  // namespace
