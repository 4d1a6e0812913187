#pragma once
// Every screen that shows texts. It registers once with the language manager at its creation and
// relabels itself in ChangeLanguage only when its own refresh flag in the handler is set (the
// start and loading screens relabel at every call).
struct LanguageData;

class ILanguageChangeBase {
public:
    virtual ~ILanguageChangeBase() = default;
    virtual void ChangeLanguage(const LanguageData& languageData) = 0;
};
