/*
 * Reads small files whole and replaces them through a temporary file and a rename. Errors travel
 * as errno values turned into error codes, so each is captured before another system call can
 * overwrite it. Descriptors are held by a small owner that closes them on every return path.
 */
#include "engine/services/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

class UniqueFd {
public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now so that a failing close (a deferred write error) is seen.
    bool close() {
        int fd = fd_;
        // Cleared first, so the destructor doesn't close the same number again, which another open
        // may have been given by then.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::error_code lastError() { return {errno, std::generic_category()}; }

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the data; the loop goes on with the rest.
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

void syncFolder(const std::filesystem::path& folder) {
    UniqueFd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

std::string readSmallFile(const std::filesystem::path& file, std::error_code& ec, std::size_t maxBytes) {
    ec.clear();
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        ec = lastError();
        return {};
    }
    // Size the buffer from the file once, so a large table is one read instead of many appends;
    // the loop still copes with a file that grows or shrinks meanwhile.
    struct stat info {};
    std::size_t expected =
        ::fstat(fd.get(), &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    auto tooLarge = [&] {
        ec = std::make_error_code(std::errc::file_too_large);
        return std::string();
    };
    if (expected > maxBytes) return tooLarge();
    // The spare byte lets the read that finds the end run without growing the buffer: a 100-byte
    // file gets 101 bytes, the first read fills 100 and the second returns 0.
    std::string contents(expected + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        // A read into zero remaining bytes returns 0 and would pass for the end of the file. A
        // size reported as 0 starts with 1 byte and grows to 4098.
        if (filled == contents.size()) contents.resize(contents.size() * 2 + 4096);
        ssize_t n = ::read(fd.get(), contents.data() + filled, contents.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            ec = lastError();
            return {};
        }
        if (n == 0) {
            contents.resize(filled);
            return contents;
        }
        filled += static_cast<std::size_t>(n);
        // Checked again because the file can grow after fstat, or report no size at all.
        if (filled > maxBytes) return tooLarge();
    }
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view contents, std::error_code& ec) {
    ec.clear();
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // In the target's own folder, because rename can't cross file systems.
    std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    // mkostemp writes the chosen name over the X's, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');

    UniqueFd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        ec = lastError();
        return false;
    }
    auto fail = [&] {
        // Taken before unlink, which may change errno.
        ec = lastError();
        ::unlink(name.data());
        return false;
    };
    if (!writeAll(fd.get(), contents)) return fail();
    // The data must be on disk before the rename; otherwise a crash could leave the new name on
    // incomplete contents.
    if (::fsync(fd.get()) != 0) return fail();
    if (!fd.close()) return fail();
    if (::rename(name.data(), target.c_str()) != 0) return fail();
    syncFolder(folder);
    return true;
}

}  // namespace engine
