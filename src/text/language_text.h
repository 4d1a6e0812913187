#pragma once
// One text key of a parsed table: a handle on the XML node read at the key's place. The text is
// the node's inner text, taken each time it is asked for, from the document the manager keeps
// alive for the whole scene.
//
// A key whose table has no node at its place, whose table failed to read, or that belongs to no
// table at all, shows the English text of its place; the first such lookup of a key in a table
// writes one line to the debug log.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace engine {
class DebugLog;
}

// Number of places of a text table; the key order has one key per place.
inline constexpr std::size_t kLanguagePlaceCount = 2537;

// The key at a place ("BACK" at 0), and the English text of a place (the fallback).
std::string_view languageKeyAt(std::size_t place);
std::string_view englishTextAt(std::size_t place);

// What one parsed table knows about itself, shared by all of its keys.
struct TextTableState {
    enum class Status {
        Read,       // parsed; keys beyond the table's end have no node
        Failed,     // did not read; every key shows English
        NotInList,  // stands in for a language id with no table; already logged by the caller
    };
    int languageId = 0;
    std::string languageName;
    Status status = Status::Read;
    engine::DebugLog* log = nullptr;

    // Logs the fallback of the key at `place` once per key (once per table when it failed).
    void reportFallback(std::size_t place) const;

private:
    mutable std::vector<bool> reported_;
    mutable bool reportedFailure_ = false;
};

// The inner text of a node: a text, CDATA, comment or processing instruction gives its value; an
// element gives all the character data inside it, nested elements included, comments not.
std::string innerText(pugi::xml_node node);

class LanguageText {
public:
    LanguageText() = default;
    LanguageText(pugi::xml_node node, const TextTableState* table, std::size_t place)
        : node_(node), table_(table), place_(static_cast<std::uint16_t>(place)) {}

    // The key's text, or its English text when there is no node (see above).
    std::string InnerText() const;
    bool hasNode() const { return static_cast<bool>(node_); }
    pugi::xml_node node() const { return node_; }
    std::size_t place() const { return place_; }
    void setNode(pugi::xml_node node) { node_ = node; }

private:
    friend struct LanguageData;
    pugi::xml_node node_;
    const TextTableState* table_ = nullptr;
    std::uint16_t place_ = 0;
};
