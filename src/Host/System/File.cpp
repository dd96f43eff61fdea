#include "Host/System/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace Host {

File::File(fs::path name, int flags) : path(std::move(name)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor < 0)
        Throw("open");
}

File::File(int descriptor, fs::path path) : path(std::move(path)), descriptor(descriptor) {
    if (descriptor < 0)
        Throw("create");
}

File File::InMemory(const char* name) {
    return {memfd_create(name, MFD_CLOEXEC), name};
}

File::File(File&& other) noexcept : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}

File::~File() {
    if (descriptor >= 0)
        close(descriptor);
}

std::size_t File::Read(std::span<char> buffer) {
    const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, buffer.data(), buffer.size()));
    if (count < 0)
        Throw("read");
    return static_cast<std::size_t>(count);
}

void File::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (count < 0)
            Throw("write");
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void File::Sync() {
    if (fsync(descriptor) != 0)
        Throw("write");
}

bool File::Lock(int operation) {
    if (TEMP_FAILURE_RETRY(flock(descriptor, operation)) == 0)
        return true;
    if (errno != EWOULDBLOCK)
        Throw("lock");
    return false;
}

void File::Throw(const char* action) const {
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), std::string("cannot ") + action + ' ' + path.string());
}

std::string ReadFile(const fs::path& path, std::size_t limit) {
    File file(path, O_RDONLY);
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    while (const std::size_t count = file.Read(buffer)) {
        bytes.append(buffer.data(), count);
        if (bytes.size() > limit)
            throw std::system_error(EFBIG, std::generic_category(), "cannot read " + path.string());
    }
    return bytes;
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path parent = fs::absolute(path).parent_path();
    fs::create_directories(parent);

    // Writers take turns, so the draft can have one fixed name and a crash never leaves more than one behind.
    File folder(parent, O_RDONLY | O_DIRECTORY);
    folder.Lock(LOCK_EX);
    const fs::path draftPath = fs::path(path) += ".new";
    fs::remove_all(draftPath);
    File draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    try {
        draft.Write(bytes);
        draft.Sync();
        fs::rename(draft.Path(), path);
    } catch (...) {
        unlink(draft.Path().c_str());
        throw;
    }
}

}  // namespace Host
