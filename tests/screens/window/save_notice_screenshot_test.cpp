// The notices of a save that failed and of saving that works again, over the main screen of a
// game, in English and in Arabic; saved as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "support/fakes/folder_refusing_writes.h"

namespace {

using engine::testing::GameWindow;

class SaveNoticeWindow : public GameWindow {
protected:
    std::string message() {
        engine::GameObject* text = context().object(ScreenId::popErrorShow)->findDeep("popupText");
        return text ? text->getComponent<engine::Text>()->text() : std::string();
    }
    // A save as any operation makes, then the main screen, where the notice comes up.
    void saveAndShowTheMainScreen(bool works) {
        EXPECT_EQ(context().saves->Save(), works);
        showOnly(ScreenId::showGameMainScreen);
    }
};

TEST_F(SaveNoticeWindow, BothNoticesInEnglishAndArabic) {
    startGame(5, 2);
    struct Language {
        int id;
        const char* suffix;
        const char* failed;  // as shown: the Arabic is shaped, so only the English is compared
    };
    const Language languages[] = {
        {1, "en", "The game could not be saved. Your progress is not being stored."},
        {2, "ar", nullptr},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.suffix);
        useLanguage(language.id);
        std::string failed;
        {
            engine::testing::FolderRefusingWrites refusing(dataFolder_);
            saveAndShowTheMainScreen(false);
            ASSERT_TRUE(shows(ScreenId::popErrorShow));
            failed = message();
        }
        // Without a screenshot folder of its own the picture goes to the data folder, so only once
        // the folder is given back; the pop-up still shows.
        saveScreenshot(std::string("save_failed_") + language.suffix + ".png");
        if (language.failed) {
            EXPECT_EQ(failed, language.failed);
        }
        saveAndShowTheMainScreen(true);
        ASSERT_TRUE(shows(ScreenId::popErrorShow));
        EXPECT_FALSE(message().empty());
        EXPECT_NE(message(), failed);
        saveScreenshot(std::string("save_works_again_") + language.suffix + ".png");
    }
}

}  // namespace
