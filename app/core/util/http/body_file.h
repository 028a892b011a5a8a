#pragma once

#include "platform/in_use_file.h"

#include <QString>

#include <filesystem>
#include <fstream>
#include <memory>

namespace tavrinex {

// A received body kept on disk rather than in memory: a temporary file of its own (readable by
// its owner only), removed when the last holder lets it go. Written on one thread, then read,
// from any thread, by opening it anew. While it exists it is marked as in use, so a copy of the
// program starting meanwhile does not take it for one a killed program left.
class BodyFile {
public:
    // The temporary folder's body files match this name.
    static QString nameFilter();

    // Throws UnwritableStorageError, naming the temporary folder, when no temporary file can be
    // made; so do append and close when the file cannot take the body.
    static std::shared_ptr<BodyFile> create();
    ~BodyFile();

    BodyFile(const BodyFile&) = delete;
    BodyFile& operator=(const BodyFile&) = delete;

    void append(const char* bytes, std::size_t count);
    // Ends the writing.
    void close();

    const std::filesystem::path& path() const { return path_; }

private:
    explicit BodyFile(std::filesystem::path path);

    std::filesystem::path path_;
    std::ofstream writer_;
    std::unique_ptr<FileInUseMark> inUse_;
};

}  // namespace tavrinex
