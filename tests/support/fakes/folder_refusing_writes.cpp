/*
 * Swaps a folder for an empty file of the same name, and swaps them back on request or at
 * destruction. The flag refusing_ is set once the swap is complete and cleared before the return,
 * so the return is tried at most once.
 */
#include "support/fakes/folder_refusing_writes.h"

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine::testing {

FolderRefusingWrites::FolderRefusingWrites(std::filesystem::path folder)
    : folder_(std::move(folder)), held_(folder_.string() + ".held") {
    std::error_code ec;
    std::filesystem::rename(folder_, held_, ec);
    if (ec) throw std::runtime_error("can't move " + folder_.string() + " aside: " + ec.message());
    std::ofstream(folder_, std::ios::binary).flush();
    if (!std::filesystem::is_regular_file(folder_)) throw std::runtime_error("can't put a file at " + folder_.string());
    refusing_ = true;
}

FolderRefusingWrites::~FolderRefusingWrites() {
    try {
        giveBack();
    } catch (const std::exception&) {
        // The temporary folder's owner removes what is left.
    }
}

void FolderRefusingWrites::giveBack() {
    if (!refusing_) return;
    refusing_ = false;
    std::error_code ec;
    // The file has to go first, because a folder can't be renamed onto a regular file. The rename
    // overwrites ec, so its result alone decides whether this throws.
    std::filesystem::remove(folder_, ec);
    std::filesystem::rename(held_, folder_, ec);
    if (ec) throw std::runtime_error("can't give " + folder_.string() + " back: " + ec.message());
}

}  // namespace engine::testing
