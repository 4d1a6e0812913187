#include "text/text_table_reader.h"

#include <cstring>
#include <utility>

namespace {

// The document keeps its text buffer: it is parsed in place.
struct OwnedDocument {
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

}  // namespace

std::string readTextTable(LanguageType& table, std::optional<std::string> xmlData, const std::string& languageName,
                          int languageId, engine::DebugLog* log, std::vector<pugi::xml_node>* nodeList) {
    using Status = TextTableState::Status;
    if (nodeList) nodeList->clear();
    auto state = stateFor(languageName, languageId, log, Status::Read);
    table.LanguageName = languageName;
    table.languageData.bindTo(state.get());
    table.state = state;
    table.document.reset();
    auto fail = [&](std::string why) {
        state->status = Status::Failed;
        for (LanguageData::Place p : LanguageData::places()) (table.languageData.*p).setNode({});
        table.document.reset();
        if (nodeList) nodeList->clear();
        return why;
    };
    if (!xmlData) return fail("it has no text resource");

    auto owned = std::make_shared<OwnedDocument>();
    owned->buffer = std::move(*xmlData);
    pugi::xml_parse_result parsed = owned->document.load_buffer_inplace(owned->buffer.data(), owned->buffer.size(),
                                                                       kTextTableParseOptions, pugi::encoding_auto);
    if (!parsed) {
        return fail(std::string("it is not well-formed XML (") + parsed.description() + " at byte " +
                    std::to_string(parsed.offset) + ")");
    }

    // The nodes matching "/resources": the root element, when it bears that name.
    std::vector<pugi::xml_node> selected;
    pugi::xml_node root = owned->document.document_element();
    if (root && std::strcmp(root.name(), "resources") == 0) selected.push_back(root);

    LanguageData& data = table.languageData;
    for (pugi::xml_node resources : selected) {
        pugi::xml_node node = resources.first_child();
        for (std::size_t place = 0; place < kLanguagePlaceCount; ++place) {
            if (!node && place + 1 < kLanguagePlaceCount)
                return fail("its root has only " + std::to_string(place) + " child nodes, fewer than " +
                            std::to_string(kLanguagePlaceCount - 1));
            data.at(place).setNode(node);
            if (node) node = node.next_sibling();
        }
    }
    if (nodeList) *nodeList = selected;
    // The handles point into the document: share its lifetime through an aliasing pointer.
    table.document = std::shared_ptr<const pugi::xml_document>(owned, &owned->document);
    return {};
}

LanguageType englishStandIn(int languageId) {
    LanguageType table;
    table.LanguageName = "English";
    auto state = stateFor("English", languageId, nullptr, TextTableState::Status::NotInList);
    table.languageData.bindTo(state.get());
    table.state = std::move(state);
    return table;
}
