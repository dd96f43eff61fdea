#pragma once

#include <fcntl.h>

#include <array>

#include "Host/System/File.h"
#include "Host/Web/Transfer.h"

namespace Host {

/// Reads a file piece by piece. libcurl would read it in one go, and hold up the frame for as long as that takes.
class FileTransfer final : public Transfer {
public:
    FileTransfer(const std::string& path, WebClient::Sink sink) : Transfer(std::move(sink)), file(path, O_RDONLY) {}

    State Step() override {
        try {
            std::array<char, 1 << 17> buffer;
            const std::size_t count = file.Read(buffer);
            sink({buffer.data(), count});
            return count > 0 ? State::Busy : State::Ended;
        } catch (...) {
            error = std::current_exception();
            return State::Ended;
        }
    }

private:
    File file;
};

}  // namespace Host
