#pragma once
// The requests the online countries selection waits on (its kicks, its reloads, the country
// choice) and what each answer asks of the screen: a fault or a refusal is reported once, with
// the waiting stopped; a kicked seat the server did not take is put back; an accepted kick and a
// choice the server did not take bring the world again from the server.
#include <vector>

#include "screens/online/online_countries_select.h"

class Zimo_Handler;
struct OnlineFields;

namespace countriesselect {

struct ReplyOutcome {
    // A reload to send now, whatever the world's fullness and the count (already counted).
    bool reload = false;
    // The message to show (0 none); the screen then leaves for the error pop-up, which returns to
    // it.
    int message = 0;
};

class CountriesSelectReplies {
public:
    void waitForKick(const KickedSeat& kicked) { kicks_.push_back(kicked); }
    void waitForReload() { reloadWaits_ = true; }
    void waitForChoice() { choiceWaits_ = true; }
    bool waiting() const { return !kicks_.empty() || reloadWaits_ || choiceWaits_; }

    // Reads this frame's answers, the kick's first, then the reload's, then the choice's; one
    // message at most.
    ReplyOutcome poll(Zimo_Handler& handler);

private:
    ReplyOutcome pollKick(Zimo_Handler& handler);
    int pollReload(const OnlineFields& handler);
    ReplyOutcome pollChoice(const OnlineFields& handler);

    std::vector<KickedSeat> kicks_;
    bool reloadWaits_ = false;
    // The next reload's fault is not reported again: it follows a choice whose fault was.
    bool reloadQuiet_ = false;
    bool choiceWaits_ = false;
};

}  // namespace countriesselect
