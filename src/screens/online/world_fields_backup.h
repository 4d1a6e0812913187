#pragma once
// The current world's fields as they stood before a fetch cleared them (resetWorldParameters
// before fetching the game), so that a fetch that brings nothing puts them back: the lobby goes
// on showing the world it showed and a later upload still sends its turn.
#include <cstdint>
#include <string>
#include <vector>

class Zimo_Handler;

class WorldFieldsBackup {
public:
    // Keeps the world's, the turn's and the eight seats' fields.
    void take(const Zimo_Handler& handler);
    // Writes back what take kept, once; nothing when nothing is kept.
    void putBack(Zimo_Handler& handler);
    // The fetch brought the world: what was kept is of no more use.
    void drop();
    bool held() const { return held_; }

private:
    std::vector<int> numbers_;
    std::vector<std::string> texts_;
    std::int64_t gamePlayTime_ = 0;
    bool held_ = false;
};
