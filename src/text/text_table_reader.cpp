/*
 * Turns XML text into a LanguageType whose keys are handles to nodes of one parsed document. Each
 * key also holds a raw pointer to the table's TextTableState, so the entry carries shared pointers
 * to both the state and the document. readTextTable parses a text, while shareTextTable binds a
 * second language to a document already parsed. firstEqualTexts finds the entries for which that
 * sharing is possible. englishStandIn builds an entry without any document.
 */
#include "text/text_table_reader.h"

#include <cstring>
#include <utility>

namespace {

// The document keeps its text buffer: it is parsed in place.
struct OwnedDocument {
    // Node names and values point into this buffer after parsing, so it must live at least as long
    // as the document. Declared first, it is destroyed last.
    std::string buffer;
    pugi::xml_document document;
};

std::shared_ptr<TextTableState> stateFor(const std::string& languageName, int languageId, engine::DebugLog* log,
                                         TextTableState::Status status) {
    auto state = std::make_shared<TextTableState>();
    state->languageId = languageId;
    state->languageName = languageName;
    state->status = status;
    state->log = log;
    return state;
}

// Every key bound to `state` with no node: each shows English.
void bindWithoutNodes(LanguageData& data, const TextTableState* state) {
    // The position in places() is also the place number handed to each key.
    const auto& places = LanguageData::places();
    for (std::size_t place = 0; place < places.size(); ++place) data.*places[place] = LanguageText({}, state, place);
}

}  // namespace

std::string readTextTable(LanguageType& table, std::optional<std::string> xmlData, const std::string& languageName,
                          int languageId, engine::DebugLog* log, std::vector<pugi::xml_node>* nodeList) {
    using Status = TextTableState::Status;
    if (nodeList) nodeList->clear();
    auto state = stateFor(languageName, languageId, log, Status::Read);
    table.LanguageName = languageName;
    // The keys get only state.get(), so the table must share ownership of the state or they would
    // be left with a dangling pointer on return.
    table.state = state;
    table.document.reset();
    auto fail = [&](std::string why) {
        state->status = Status::Failed;
        // A failure in the middle of the walk leaves earlier keys bound to nodes of a document
        // that dies with this call. Every key is therefore rebound without a node before the
        // reason is returned.
        bindWithoutNodes(table.languageData, state.get());
        table.document.reset();
        if (nodeList) nodeList->clear();
        return why;
    };
    if (!xmlData) return fail("it has no text resource");

    auto owned = std::make_shared<OwnedDocument>();
    // The text is moved to its final home before parsing, because the parser writes into this
    // memory and keeps pointers to it.
    owned->buffer = std::move(*xmlData);
    pugi::xml_parse_result parsed = owned->document.load_buffer_inplace(owned->buffer.data(), owned->buffer.size(),
                                                                        kTextTableParseOptions, pugi::encoding_auto);
    if (!parsed) {
        return fail(std::string("it is not well-formed XML (") + parsed.description() + " at byte " +
                    std::to_string(parsed.offset) + ")");
    }

    // The node matching "/resources": the root element, when it bears that name; else every key has no node.
    pugi::xml_node root = owned->document.document_element();
    // A different root name is not a failure: the empty root makes every key nodeless, the status
    // stays Read and the result is empty.
    if (!root || std::strcmp(root.name(), "resources") != 0) root = {};

    // One walk over the siblings binds each key to its table and its node.
    LanguageData& data = table.languageData;
    const auto& places = LanguageData::places();
    pugi::xml_node node = root.first_child();
    for (std::size_t place = 0; place < kLanguagePlaceCount; ++place) {
        // Only the last key may lack a node. With three places, two child nodes pass, but one
        // fails at place 1 with "only 1 child nodes, fewer than 2". Nodes beyond the last place
        // are ignored.
        if (root && !node && place + 1 < kLanguagePlaceCount)
            return fail("its root has only " + std::to_string(place) + " child nodes, fewer than " +
                        std::to_string(kLanguagePlaceCount - 1));
        data.*places[place] = LanguageText(node, state.get(), place);
        if (node) node = node.next_sibling();
    }
    if (nodeList && root) nodeList->push_back(root);
    // The handles point into the document: share its lifetime through an aliasing pointer.
    table.document = std::shared_ptr<const pugi::xml_document>(owned, &owned->document);
    return {};
}

std::vector<std::size_t> firstEqualTexts(const std::vector<std::optional<std::string>>& texts) {
    std::vector<std::size_t> first(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        first[i] = i;
        if (!texts[i]) continue;
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            // Only texts that are their own first are compared, since a duplicate would just
            // repeat an earlier comparison. For a, b, a, missing, a the result is 0, 1, 0, 3, 0.
            if (first[earlier] == earlier && texts[earlier] && *texts[earlier] == *texts[i]) {
                first[i] = earlier;
                break;
            }
        }
    }
    return first;
}

void shareTextTable(LanguageType& table, const LanguageType& same, const std::string& languageName, int languageId,
                    engine::DebugLog* log, std::vector<pugi::xml_node>* nodeList) {
    // The new entry has its own state, with its own name, id and log, but takes over the read
    // status, so sharing a failed table gives a failed table.
    auto state =
        stateFor(languageName, languageId, log, same.state ? same.state->status : TextTableState::Status::Read);
    table.LanguageName = languageName;
    const auto& places = LanguageData::places();
    for (std::size_t place = 0; place < places.size(); ++place)
        table.languageData.*places[place] = LanguageText((same.languageData.*places[place]).node(), state.get(), place);
    // Moving the shared pointer doesn't move the state object, so the raw pointers just given to
    // the keys stay valid.
    table.state = std::move(state);
    table.document = same.document;
    if (nodeList) {
        nodeList->clear();
        pugi::xml_node root = same.document ? same.document->document_element() : pugi::xml_node{};
        if (root && std::strcmp(root.name(), "resources") == 0) nodeList->push_back(root);
    }
}

LanguageType englishStandIn(int languageId) {
    LanguageType table;
    table.LanguageName = "English";
    auto state = stateFor("English", languageId, nullptr, TextTableState::Status::NotInList);
    table.languageData.bindTo(state.get());
    table.state = std::move(state);
    return table;
}
