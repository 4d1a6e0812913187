#pragma once
// Which relations news items the player can still answer, by news id. Ids come from saved games
// and other players' devices, so any int may turn up: the marks hold only the ids marked, and an
// id never marked (negative, zero, far beyond the table's largest) is simply not answerable.
#include <unordered_set>

class RelationsAnswerMarks {
public:
    void clear() { ids_.clear(); }
    void mark(int relationsID) { ids_.insert(relationsID); }
    bool marked(int relationsID) const { return ids_.contains(relationsID); }
    std::size_t size() const { return ids_.size(); }

private:
    std::unordered_set<int> ids_;
};
