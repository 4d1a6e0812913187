#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "state/configuration.h"

// The text as the shipped settings and as an override of itself; every key then answers.
void fuzzConfiguration(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzText(data, size);
    SilentLog log;
    Configuration config(log);
    if (!config.setShipped(text, "fuzz")) return;
    fuzzCheck(config.applyOverride(text, "fuzz"), "an object that reads applies over itself");
    for (const char* key : {"a", "links.portal", "game.startYear", "server.baKey"}) {
        config.text(key);
        config.integer(key);
        config.flag(key);
        config.findText(key);
        config.findInteger(key);
    }
}
