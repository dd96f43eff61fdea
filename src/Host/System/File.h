#pragma once

#include <sys/types.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Host {

/// Owns a file descriptor, which child processes do not inherit. Every failure is a `std::system_error` that names
/// the file and the cause.
class File {
public:
    /// `flags` are those of `open`.
    File(std::filesystem::path path, int flags);
    /// A file that exists only in memory.
    static File InMemory(const char* name);

    File(File&& other) noexcept;
    File& operator=(File&&) = delete;
    ~File();

    int Descriptor() const { return descriptor; }
    const std::filesystem::path& Path() const { return path; }

    /// Returns the number of bytes read, which is 0 only at the end.
    std::size_t Read(std::span<char> buffer);
    void Write(std::string_view bytes);
    void Sync();

    /// `operation` is that of `flock`. False when it is non-blocking and another process is in the way.
    bool Lock(int operation);

private:
    File(int descriptor, std::filesystem::path path);
    [[noreturn]] void Throw(const char* action) const;

    std::filesystem::path path;
    int descriptor = -1;
};

std::string ReadFile(const std::filesystem::path& path, std::size_t limit = std::string::npos);

/// Writes `path` in one step, making its folder if need be. A crash, or another process doing the same, leaves one
/// whole version.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Host
