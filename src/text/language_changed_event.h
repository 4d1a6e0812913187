#pragma once
// The event raised with the new language id after a change of language. Listeners may join or
// leave while it is being raised: a listener that left is not called, one that joined is called
// from the next raise on.
#include <cstddef>
#include <functional>
#include <vector>

class LanguageChangedEvent {
public:
    using Listener = std::function<void(int)>;
    using Token = std::size_t;

    Token add(Listener listener) {
        listeners_.push_back({++lastToken_, std::move(listener)});
        return lastToken_;
    }
    void remove(Token token) {
        for (auto& entry : listeners_)
            if (entry.token == token) entry.token = 0;
        if (raising_ == 0) compact();
    }
    bool hasListeners() const {
        for (const auto& entry : listeners_)
            if (entry.token != 0) return true;
        return false;
    }
    void raise(int value) {
        ++raising_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (listeners_[i].token == 0) continue;
            Listener listener = listeners_[i].listener;  // the entry may move while it runs
            listener(value);
        }
        if (--raising_ == 0) compact();
    }

private:
    struct Entry {
        Token token;
        Listener listener;
    };
    void compact() {
        std::erase_if(listeners_, [](const Entry& e) { return e.token == 0; });
    }
    std::vector<Entry> listeners_;
    Token lastToken_ = 0;
    int raising_ = 0;
};
