/*
 * Turns a key's place into the text to show. InnerText reads the node when there is one; otherwise
 * it has the table's shared state log the fallback and returns the English text of the place. Keys
 * and English texts are parallel arrays, both indexed by place.
 */
#include "text/language_text.h"

#include <array>

#include "engine/services/debug_log.h"

namespace {

constexpr std::array<std::string_view, kLanguagePlaceCount> kKeys{{
#include "text/language_key_order.inc"
}};

constexpr std::array<std::string_view, kLanguagePlaceCount> kEnglish{{
#include "text/english_texts.inc"
}};

// A walk in document order without recursion: a table's node may nest elements without bound.
void appendCharacterData(pugi::xml_node node, std::string& out) {
    // An element holding x, a nested element with y, then z gives xyz: the walk steps into the
    // nested element, climbs out after y and goes on to z.
    pugi::xml_node child = node.first_child();
    while (child) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata: out += child.value(); break;
            default: break;  // comments and processing instructions inside a text are not text
        }
        if (child.type() == pugi::node_element && child.first_child()) {
            child = child.first_child();
            continue;
        }
        // The next node after child's subtree, climbing back up no higher than node.
        while (child != node && !child.next_sibling()) child = child.parent();
        // Climbing back to node itself means its subtree is used up; taking its next sibling would
        // add text that lies outside it.
        child = child == node ? pugi::xml_node() : child.next_sibling();
    }
}

}  // namespace

std::string_view languageKeyAt(std::size_t place) { return place < kKeys.size() ? kKeys[place] : std::string_view{}; }

std::string_view englishTextAt(std::size_t place) {
    return place < kEnglish.size() ? kEnglish[place] : std::string_view{};
}

void TextTableState::reportFallback(std::size_t place) const {
    if (!log) return;
    std::string table = "the " + languageName + " table (id " + std::to_string(languageId) + ")";
    switch (status) {
        case Status::NotInList: return;
        case Status::Failed:
            if (reportedFailure_) return;
            reportedFailure_ = true;
            log->warning(table + " did not read; its texts are shown in English");
            return;
        case Status::Read:
            // The flags are allocated at the first missing key, so a table with a node for every
            // key looked up never holds them.
            if (reported_.empty()) reported_.assign(kLanguagePlaceCount, false);
            if (place >= reported_.size() || reported_[place]) return;
            reported_[place] = true;
            log->warning("text '" + std::string(languageKeyAt(place)) + "' has no node in " + table +
                         "; shown in English");
            return;
    }
}

std::string innerText(pugi::xml_node node) {
    switch (node.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
        case pugi::node_comment:
        case pugi::node_pi: return node.value();
        case pugi::node_element: {
            // Most texts are one run of character data.
            pugi::xml_node first = node.first_child();
            if (first && !first.next_sibling() && first.type() == pugi::node_pcdata) return first.value();
            std::string out;
            appendCharacterData(node, out);
            return out;
        }
        default: return {};
    }
}

std::string LanguageText::InnerText() const {
    // An element that is present but empty yields an empty string; only a missing node leads to
    // the English text.
    if (node_) return innerText(node_);
    if (table_) table_->reportFallback(place_);
    return std::string(englishTextAt(place_));
}
