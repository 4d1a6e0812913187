#pragma once
// Signal from the pass-turn routine to the general-news page: when set, the page empties its
// list before it rebuilds it (the page clears it). Kept here until that page exists.
struct GeneralNewsPageFlags {
    static inline bool clearData = false;
};
