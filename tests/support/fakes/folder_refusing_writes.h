#pragma once
// Makes a folder refuse every write, root's included (root ignores permission bits): the folder
// is moved aside and an empty regular file takes its name, so that creating anything under the
// name fails with "Not a directory". The files the folder holds are kept, untouched, and come
// back with it.
//
//   FolderRefusingWrites refusing(data.path());
//   EXPECT_FALSE(saves.Save());
//   refusing.giveBack();
//   EXPECT_TRUE(saves.Save());
#include <filesystem>

namespace engine::testing {

class FolderRefusingWrites {
public:
    explicit FolderRefusingWrites(std::filesystem::path folder);
    FolderRefusingWrites(const FolderRefusingWrites&) = delete;
    FolderRefusingWrites& operator=(const FolderRefusingWrites&) = delete;
    // Gives the folder back when the test has not.
    ~FolderRefusingWrites();

    // The folder is in its place again and takes writes.
    void giveBack();
    // Where the folder's files lie while it refuses writes.
    const std::filesystem::path& heldAt() const { return held_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path held_;
    bool refusing_ = false;
};

}  // namespace engine::testing
