#pragma once
// The event raised with the new language id after a change of language. Listeners may join or
// leave while it is being raised: a listener that left is not called, one that joined is called
// from the next raise on.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

class LanguageChangedEvent {
public:
    using Listener = std::function<void(int)>;
    using Token = std::size_t;

    Token add(Listener listener) {
        listeners_.push_back({++lastToken_, std::move(listener), true});
        return lastToken_;
    }
    // Every text on every screen listens, and a scene's end removes thousands of them one by one:
    // tokens grow, so the entry is found by halving, and the gaps are closed only once they are
    // half the list (closing them at every removal made a scene's end quadratic).
    void remove(Token token) {
        const auto entry = std::lower_bound(listeners_.begin(), listeners_.end(), token,
                                            [](const Entry& e, Token t) { return e.token < t; });
        if (entry == listeners_.end() || entry->token != token || !entry->live) return;
        entry->live = false;
        ++removed_;
        if (raising_ == 0 && removed_ * 2 > listeners_.size()) compact();
    }
    bool hasListeners() const { return listeners_.size() > removed_; }
    void raise(int value) {
        ++raising_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!listeners_[i].live) continue;
            Listener listener = listeners_[i].listener;  // the entry may move while it runs
            listener(value);
        }
        if (--raising_ == 0 && removed_ > 0) compact();
    }

private:
    struct Entry {
        Token token;
        Listener listener;
        bool live;
    };
    void compact() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.live; });
        removed_ = 0;
    }
    std::vector<Entry> listeners_;
    std::size_t removed_ = 0;
    Token lastToken_ = 0;
    int raising_ = 0;
};
