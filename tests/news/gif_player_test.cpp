/*
 * Runs a GifPlayer in a small scene and checks what its image shows after each frame: the order of
 * the cells, the texture rectangle, the size and the timing. A test hands over a sheet with
 * play(), advances the driver, and reads the rectangle back as a column and a row with shown().
 * Because the frame length is zero by default, one driver frame moves on by one cell, so counting
 * frames counts cells. The fixture owns the sheets, since the player is given only a plain pointer
 * to the current one.
 */
#include "news/gif_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "news/gif_data.h"
#include "support/test_driver.h"

namespace {

// A column and a row, both counted from zero at the top left. The output operator below lets a
// failed comparison print the cells in readable form.
struct Cell {
    int x, y;
    friend bool operator==(const Cell&, const Cell&) = default;
};

std::ostream& operator<<(std::ostream& out, const Cell& c) { return out << "(" << c.x << "," << c.y << ")"; }

// Only the name and the size are filled in; cells, rectangles and fitted sizes all follow from
// these without a loaded picture.
std::shared_ptr<const engine::Texture> sheetPicture(const std::string& name, int width, int height) {
    return std::make_shared<const engine::Texture>(
        engine::Texture{"Sprites/drawable-xxxhdpi/" + name, {}, width, height});
}

class GifPlayerTest : public ::testing::Test {
protected:
    GifPlayerTest() {
        driver.loadScene([this](engine::Scene& scene) {
            auto& object = scene.root().createChild("Animation");
            image = &object.addComponent<engine::RawImage>();
            player = &object.addComponent<GifPlayer>();
            player->frameLength = 0.0f;  // one cell per frame, so frames count cells
        });
    }

    void play(GifData sheet) {
        // Each sheet is allocated separately, so its address stays the same when the vector grows.
        // Earlier sheets are kept as well, because the player may still point at one until the
        // next line replaces it.
        sheets.push_back(std::make_unique<GifData>(std::move(sheet)));
        player->gifData = sheets.back().get();
    }

    // The cell shown, read back from the texture rectangle with the grid of the sheet playing.
    Cell shown() const {
        // Needs a sheet on the player, as the grid comes from there. After a change of sheet, a
        // frame must run before the rectangle belongs to the new grid.
        const GifData& sheet = *player->gifData;
        const engine::Rect uv = image->uvRect;
        // The rectangle's y is its lower edge measured from the bottom, so the row has to be
        // turned over. In a 4 by 3 grid, x 0.25 and y 2/3 give column 1 and (1 - 2/3) * 3 - 1 =
        // row 0. Rounding absorbs the small errors of thirds.
        return {static_cast<int>(std::lround(uv.x * static_cast<float>(sheet.columns))),
                static_cast<int>(std::lround((1.0f - uv.y) * static_cast<float>(sheet.rows))) - 1};
    }

    // The cells of the next `frames` frames, the one on screen now first.
    std::vector<Cell> cells(int frames) {
        std::vector<Cell> out;
        for (int k = 0; k < frames; ++k) {
            // Read before advancing, so the cell already on screen is included and the player ends
            // up one step past the last cell returned.
            out.push_back(shown());
            driver.runFrames(1);
        }
        return out;
    }

    engine::testing::TestDriver driver;
    engine::RawImage* image = nullptr;
    GifPlayer* player = nullptr;
    std::vector<std::unique_ptr<GifData>> sheets;
};

TEST_F(GifPlayerTest, ShowsTheCellsRowByRowAndStartsAgainAtOnce) {
    // 4 * 3 cells less the 2 skipped make a pass of ten. The eleventh reading must be (0, 0)
    // again, with no empty frame between passes.
    play(GifData(sheetPicture("a_l", 1024, 768), 4, 3, 2));
    driver.runFrames(1);  // the player was looking for a sheet; it starts on the next frame
    EXPECT_EQ(cells(11), (std::vector<Cell>{
                             {0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {0, 0}}));
    EXPECT_EQ(image->texture()->name, "Sprites/drawable-xxxhdpi/a_l");
}

TEST_F(GifPlayerTest, SkipLastValues) {
    struct SkipCase {
        int skipLast;
        int framesPerPass;
    };
    // 0 shows every cell; the column count leaves the last row out; outside 0..columns never stops.
    for (const SkipCase c : {SkipCase{0, 12},
                             {4, 8},
                             {5, 12},
                             {-1, 12},
                             {std::numeric_limits<int>::max(), 12},
                             {std::numeric_limits<int>::min(), 12}}) {
        play(GifData(sheetPicture("a_l", 1024, 768), 4, 3, c.skipLast));
        // Switching off and on restarts the routine, so that a case does not begin in the middle
        // of the previous sheet's pass.
        image->gameObject().setActive(false);
        image->gameObject().setActive(true);  // a fresh pass, (0, 0) on screen
        driver.runFrames(1);
        int frames = 1;
        // One frame has already run, so the loop does not stop at the starting cell. Reaching (0,
        // 0) again gives the pass length, such as 12 - 4 = 8 for a skipLast of 4. The limit of 20
        // ends the loop if the player fails to return.
        while (!(shown() == Cell{0, 0}) && frames < 20) {
            driver.runFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesPerPass) << "skipLast " << c.skipLast;
    }
}

TEST_F(GifPlayerTest, TextureRectanglesOfTheCorners) {
    play(GifData(sheetPicture("a_l", 1024, 768), 4, 3, 0));
    driver.runFrames(1);
    EXPECT_FLOAT_EQ(image->uvRect.x, 0.0f);
    // The top row has the highest y: its lower edge lies at 1 - 1/3. The last cell (3, 2)
    // therefore reaches y 0, with x at 3/4.
    EXPECT_FLOAT_EQ(image->uvRect.y, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(image->uvRect.width, 0.25f);
    EXPECT_FLOAT_EQ(image->uvRect.height, 1.0f / 3.0f);
    driver.runFrames(11);  // cell (3, 2)
    EXPECT_FLOAT_EQ(image->uvRect.x, 0.75f);
    EXPECT_FLOAT_EQ(image->uvRect.y, 0.0f);
}

// A single cell is fitted, not the whole sheet, and its longer side becomes 400. For 1200 by 600
// the cell is 300 by 200, which scales to 400 by 266.67; for 600 by 1200 it is 150 by 400 and
// keeps its size.
TEST_F(GifPlayerTest, FitsTheFrameIntoTheBox) {
    struct SizeCase {
        int width, height;
        float shownWidth, shownHeight;
    };
    for (const SizeCase c :
         {SizeCase{1024, 768, 400.0f, 400.0f}, {1200, 600, 400.0f, 266.66667f}, {600, 1200, 150.0f, 400.0f}}) {
        play(GifData(sheetPicture("a_l", c.width, c.height), 4, 3, 2));
        driver.runFrames(1);
        const engine::Vec2 size = image->gameObject().rect().sizeDelta;
        EXPECT_FLOAT_EQ(size.x, c.shownWidth) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(size.y, c.shownHeight) << c.width << "x" << c.height;
    }
}

TEST_F(GifPlayerTest, SheetsWithoutFramesWaitAFramePerPass) {
    // Each sheet has nothing to show for a different reason: no columns, no rows, negative counts
    // whose product would still be a positive 4, and a single row that is skipped entirely.
    for (GifData sheet :
         {GifData(sheetPicture("a_l", 64, 64), 0, 3, 0), GifData(sheetPicture("a_l", 64, 64), 4, 0, 0),
          GifData(sheetPicture("a_l", 64, 64), -2, -2, 0), GifData(sheetPicture("a_l", 64, 64), 4, 1, 4)}) {
        play(std::move(sheet));
        driver.runFrames(3);  // would never return if a pass without frames did not wait
        EXPECT_EQ(image->texture(), nullptr);
    }
}

TEST_F(GifPlayerTest, ANewSheetTakesOverAtTheNextCellAndNoneKeepsTheLastFrame) {
    play(GifData(sheetPicture("a_l", 1024, 768), 4, 3, 2));
    // The first frame shows (0, 0) and the second (1, 0), so the player's next position is column
    // 2 when the sheet changes.
    driver.runFrames(2);  // cell (1, 0) on screen
    play(GifData(sheetPicture("b_l", 600, 200), 3, 1, 0));
    driver.runFrames(1);  // the pass goes on at (2, 0) of the new grid, its last cell
    EXPECT_EQ(image->texture()->name, "Sprites/drawable-xxxhdpi/b_l");
    EXPECT_EQ(shown(), (Cell{2, 0}));
    driver.runFrames(1);
    EXPECT_EQ(shown(), (Cell{0, 0}));

    // Saved because shown() cannot be used once the sheet is gone: it reads the grid through
    // gifData.
    const engine::Rect last = image->uvRect;
    player->gifData = nullptr;
    driver.runFrames(3);
    EXPECT_EQ(image->texture()->name, "Sprites/drawable-xxxhdpi/b_l");
    EXPECT_FLOAT_EQ(image->uvRect.x, last.x);
}

TEST_F(GifPlayerTest, ChangingTheFrameLengthChangesTheNextWait) {
    play(GifData(sheetPicture("a_l", 1024, 768), 4, 3, 2));
    driver.runFrames(1);  // (0, 0) shown at frameLength 0
    // The wait after (0, 0) began with length zero, so the new value first counts for the cell
    // that follows.
    player->frameLength = 0.5f;
    driver.runFrames(1);  // (1, 0) shown; it stays for half a second
    EXPECT_EQ(shown(), (Cell{1, 0}));
    driver.runFor(0.4);
    EXPECT_EQ(shown(), (Cell{1, 0}));
    // 0.4 + 0.15 = 0.55 seconds, just past the half second, while the check before it was still
    // short of it.
    driver.runFor(0.15);
    EXPECT_EQ(shown(), (Cell{2, 0}));
}

TEST_F(GifPlayerTest, DeactivationClearsTheImageAndActivationStartsAtTheFirstCell) {
    play(GifData(sheetPicture("a_l", 1024, 768), 4, 3, 2));
    driver.runFrames(5);
    EXPECT_NE(shown(), (Cell{0, 0}));
    image->gameObject().setActive(false);
    // No frame runs between switching off and this check, so the clearing has to happen during
    // deactivation itself. The rectangle goes back to the whole texture, from 0, 0 with size 1 by
    // 1.
    EXPECT_EQ(image->texture(), nullptr);
    EXPECT_FLOAT_EQ(image->uvRect.x, 0.0f);
    EXPECT_FLOAT_EQ(image->uvRect.y, 0.0f);
    EXPECT_FLOAT_EQ(image->uvRect.width, 1.0f);
    EXPECT_FLOAT_EQ(image->uvRect.height, 1.0f);
    driver.runFrames(2);
    image->gameObject().setActive(true);  // the routine's first step shows the first cell at once
    EXPECT_EQ(shown(), (Cell{0, 0}));
    EXPECT_NE(image->texture(), nullptr);
}

// The order of the sheets decides. "nwsattackdrones" finds the longer name at index 0 although an
// exact match follows, the comparison respects case, and a name found nowhere gives null.
TEST(GifDataContainer, ChoosesTheFirstSheetWhoseNameContainsTheAnimation) {
    GifDataContainer container;
    container.gifDatas.emplace_back(sheetPicture("nwsattackdrones_l", 4, 3), 4, 3, 2);
    container.gifDatas.emplace_back(sheetPicture("nwsattackdrones", 4, 3), 4, 3, 2);
    container.gifDatas.emplace_back(sheetPicture("nonews_l", 4, 3), 4, 3, 2);
    EXPECT_EQ(container.firstContaining("nwsattackdrones"), &container.gifDatas[0]);
    EXPECT_EQ(container.firstContaining("nonews_l"), &container.gifDatas[2]);
    EXPECT_EQ(container.firstContaining("NONEWS_L"), nullptr);
    EXPECT_EQ(container.firstContaining("gamewin_l"), nullptr);
}

}  // namespace
