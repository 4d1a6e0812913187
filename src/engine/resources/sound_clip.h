#pragma once
// An Ogg sound clip found in the assets. Decoding is the audio backend's job.
#include <filesystem>
#include <string>

namespace engine {

struct SoundClip {
    std::string name;  // the resource name it was asked for by
    std::filesystem::path file;
};

}  // namespace engine
