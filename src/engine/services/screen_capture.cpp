/*
 * Builds folderName / fileName under the data folder, creates the folder, then has the application
 * write the picture there. An empty path stands for failure at any step.
 */
#include "engine/services/screen_capture.h"

#include <system_error>

namespace engine {

std::filesystem::path captureScreenInDataFolder(ApplicationService& application, const std::string& folderName,
                                                const std::string& fileName) {
    const std::filesystem::path& data = application.dataFolder();
    if (data.empty()) return {};
    const std::filesystem::path folder = data / folderName;
    std::error_code ec;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / fileName;
    if (ec || !application.captureScreen(file)) return {};
    return file;
}

}  // namespace engine
