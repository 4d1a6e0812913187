// A received game state is the server's payload: a refused one is logged without a word of it.
#include <gtest/gtest.h>

#include "sample_documents.h"
#include "state_fixture.h"

namespace {

using OnlineStateLog = StateFixture;

TEST_F(OnlineStateLog, ARefusedStateIsLoggedWithoutQuotingIt) {
    saves.game() = sample::playableGame();
    for (const char* text : {R"({"tblCountry":"secret-token)", R"({"tblCountry":[secret-token]})"}) {
        SCOPED_TRACE(text);
        log.clear();
        handler.gameData = text;
        EXPECT_EQ(saves.LoadOnline(handler), LoadOnlineResult::Refused);
        EXPECT_FALSE(log.lines.empty());
        EXPECT_FALSE(log.contains("secret"));
    }
}

}  // namespace
