#pragma once
// Reading and replacing the small files the services keep in the data folder. Replacing is
// atomic: readers see either the old or the new contents, even after a crash mid-write.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Reads the whole file. On failure returns "" and sets ec (no_such_file_or_directory when missing,
// file_too_large when it holds more than maxBytes, which are then not read).
std::string readSmallFile(const std::filesystem::path& file, std::error_code& ec,
                          std::size_t maxBytes = static_cast<std::size_t>(-1));

// Writes contents to a temporary file next to target, syncs it to disk and renames it over target.
// On failure target is unchanged, the temporary file is removed and ec tells why.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view contents, std::error_code& ec);

// Makes a rename in folder (the current one when empty) durable. A failure still leaves the files
// correct, so callers ignore it.
void syncFolder(const std::filesystem::path& folder);

}  // namespace engine
