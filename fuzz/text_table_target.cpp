#include <string>

#include "engine/ui/utf8.h"
#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "text/language_text.h"
#include "text/rtl_shaper.h"
#include "text/text_table_reader.h"

namespace {

void checkShaped(const std::string& text) {
    if (text.empty()) return;
    const std::string shaped = shapeRightToLeft(text);
    fuzzCheck(engine::utf8::wellFormed(shaped) == shaped, "shaped text is well-formed UTF-8");
}

}  // namespace

// The table as the game reads it: every key has a text. A table of fewer nodes than keys fails
// as a whole, so the inner text and the shaping are also run on each node of the root, as if
// the table were long enough.
void fuzzTextTable(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzzText(data, size));
    LanguageType table;
    readTextTable(table, text, "Fuzz", 2, nullptr);
    for (std::size_t place = 0; place < kLanguagePlaceCount; ++place) {
        const LanguageText& key = table.languageData.at(place);
        if (key.hasNode()) checkShaped(key.InnerText());
    }
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), kTextTableParseOptions, pugi::encoding_auto)) return;
    for (pugi::xml_node node = document.document_element().first_child(); node; node = node.next_sibling())
        checkShaped(innerText(node));
}
