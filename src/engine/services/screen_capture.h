#pragma once
// Screenshots kept in a folder of the data folder (the share option's and the screenshot key's).
#include <filesystem>
#include <string>

#include "engine/services/application.h"

namespace engine {

// Saves what the screen shows as folderName / fileName under the data folder, making the folder
// when missing. The file's path; empty when there is no data folder or the picture wasn't saved.
std::filesystem::path captureScreenInDataFolder(ApplicationService& application, const std::string& folderName,
                                                const std::string& fileName);

}  // namespace engine
