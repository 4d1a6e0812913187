#pragma once
// Text tables for the news sentences: one whose every key's text is the key's own name, so a
// composed sentence shows exactly which keys it joined and how; and the shipped English table.
// Each fixture installs its table as the current language for the test and restores the scene's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "text/language.h"

namespace texttables {

// A table whose text at every place is that place's key (a backslash + "n" may be added to
// chosen keys to see the closing step).
inline std::string keyNameTableXml(const std::function<std::string(std::string_view)>& text = {}) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n";
    for (std::size_t p = 0; p < kLanguagePlaceCount; ++p) {
        std::string_view key = languageKeyAt(p);
        xml += "<string>" + (text ? text(key) : std::string(key)) + "</string>\n";
    }
    return xml + "</resources>\n";
}

inline std::string shippedEnglishXml() {
    std::ifstream in(std::filesystem::path(KESTRION_SOURCE_ASSETS) / "text" / "languages" / "01-english.xml",
                     std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Installs a language manager holding one table as Language::Instance, language id 0.
class TableFixture : public ::testing::Test {
protected:
    explicit TableFixture(const std::string& xml) : manager_(std::vector<LanguageContainer>{}) {
        previousInstance_ = Language::Instance;
        previousLanguage_ = Language::GlobalLanguageVariable;
        EXPECT_TRUE(manager_.parseXmlFile(xml, "Table"));
        Language::Instance = &manager_;
        Language::GlobalLanguageVariable = 0;
    }
    ~TableFixture() override {
        Language::Instance = previousInstance_;
        Language::GlobalLanguageVariable = previousLanguage_;
    }

private:
    Language manager_;
    Language* previousInstance_ = nullptr;
    int previousLanguage_ = 1;
};

class KeyNames : public TableFixture {
protected:
    KeyNames() : TableFixture(keyNameTableXml()) {}
};

class ShippedEnglish : public TableFixture {
protected:
    ShippedEnglish() : TableFixture(shippedEnglishXml()) {}
};

}  // namespace texttables
