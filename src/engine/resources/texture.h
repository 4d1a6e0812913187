#pragma once
// A sprite image found in the assets: where it is and its pixel size. Decoding is the backend's job.
#include <filesystem>
#include <string>

namespace engine {

struct Texture {
    std::string name;  // the resource name it was asked for by
    std::filesystem::path file;
    int width = 0;
    int height = 0;
};

}  // namespace engine
