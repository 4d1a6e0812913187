#pragma once
// Reads one text table by position: the n-th child node of the root "resources" (comments,
// CDATA and processing instructions included; whitespace between elements is not a node) fills
// the key at place n. Element names and attributes are never looked at. No DTD is processed and
// no external entity is ever fetched; the five XML entities and character references are resolved.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "text/language_data.h"

// The parse settings of every table: the defaults plus comments and processing instructions as
// nodes of their own.
inline constexpr unsigned int kTextTableParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

// One parsed language. The document and its buffer live as long as any copy of the entry.
struct LanguageType {
    std::string LanguageName;
    LanguageData languageData;

    std::shared_ptr<const TextTableState> state;
    std::shared_ptr<const pugi::xml_document> document;
};

// Reads a table into `table` (a fresh entry, filled in place: a LanguageData is large). Returns
// empty when it read; else why it failed, and then every key of `table` shows English.
// xmlData nullopt: the language has no text resource.
std::string readTextTable(LanguageType& table, std::optional<std::string> xmlData, const std::string& languageName,
                          int languageId, engine::DebugLog* log, std::vector<pugi::xml_node>* nodeList = nullptr);

// For each text, the index of the first text equal to it: its own index when no earlier text is
// (a missing text equals none).
std::vector<std::size_t> firstEqualTexts(const std::vector<std::optional<std::string>>& texts);

// Fills `table` (a fresh entry) as a read of `same`, an entry that read from the very same text:
// every key takes the node at its place in the shared document, which is not parsed again.
void shareTextTable(LanguageType& table, const LanguageType& same, const std::string& languageName, int languageId,
                    engine::DebugLog* log, std::vector<pugi::xml_node>* nodeList = nullptr);

// A stand-in whose every key shows English without logging (for an id outside the list).
LanguageType englishStandIn(int languageId);
