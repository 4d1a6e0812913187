/*
 * Looks up key texts in the current table, formats numbers, and joins the pieces into a sentence
 * whose escapes finish() resolves last.
 */
#include "text/key_text.h"

#include "state/functions.h"
#include "text/language.h"
#include "text/text_table_reader.h"

namespace keytext {

const LanguageData& currentTable() {
    if (Language::Instance) return Language::Instance->getLanguageText();
    // Built once, on the first call without a Language instance, and kept so that the returned
    // reference stays valid.
    static const LanguageType english = englishStandIn(-1);
    return english.languageData;
}

std::string text(Key key) { return (currentTable().*key).InnerText(); }

std::string amount(std::int32_t value) { return Functions::getFormatedAmount(value); }
std::string amountLong(std::int64_t value) { return Functions::getFormatedAmountLong(value); }
std::string plain(std::int64_t value) { return std::to_string(value); }

std::string compose(std::initializer_list<Piece> pieces) {
    std::string sentence;
    for (const Piece& piece : pieces) sentence += piece.value;
    return sentence;
}

std::string finish(std::string sentence) {
    // Two characters become one, so at + 1 is the first character not yet examined: in a\nb the
    // match is at 1 and the search resumes at 2, on the b.
    for (std::size_t at = sentence.find("\\n"); at != std::string::npos; at = sentence.find("\\n", at + 1))
        sentence.replace(at, 2, "\n");
    return sentence;
}

}  // namespace keytext
