#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

namespace tavrinex {

// A received body kept on disk rather than in memory: a temporary file of its own (readable by
// its owner only), removed when the last holder lets it go. Written on one thread, then read,
// from any thread, by opening it anew.
class BodyFile {
public:
    // Throws AppError when no temporary file can be made.
    static std::shared_ptr<BodyFile> create();
    ~BodyFile();

    BodyFile(const BodyFile&) = delete;
    BodyFile& operator=(const BodyFile&) = delete;

    // Throws AppError when the disk takes no more.
    void append(const char* bytes, std::size_t count);
    // Ends the writing; throws AppError when what was written could not be stored.
    void close();

    const std::filesystem::path& path() const { return path_; }

private:
    explicit BodyFile(std::filesystem::path path);

    std::filesystem::path path_;
    std::ofstream writer_;
};

}  // namespace tavrinex
