/*
 * Packs assets into a ZIP archive in memory and reads single entries back by address. Both
 * directions go through libzip sources over byte buffers, and failures of the library become
 * exceptions. Sources are reference-counted, so each handover to an archive is matched by an extra
 * reference while a local owner still frees its own.
 */
#include "Host/Content/Format/BundleArchive.h"

#include <zip.h>

#include <array>
#include <stdexcept>

#include "Engine/ScopeExit.h"
#include "Host/System/Owned.h"

namespace Host::BundleArchive {
namespace {

using Source = Owned<zip_source_t, zip_source_free>;
using Archive = Owned<zip_t, zip_discard>;

// The first moment that the format can spell: 1 January 1980.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;
constexpr zip_uint32_t kCompressionLevel = 6;

[[noreturn]] void Throw(zip_error_t* error) {
    throw std::runtime_error(std::string("bundle archive: ") + zip_error_strerror(error));
}

/// It borrows `bytes`.
Source SourceOf(std::string_view bytes) {
    // The zero keeps libzip from freeing the buffer, which must outlive every use of the source.
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    if (!source)
        throw std::bad_alloc();
    return source;
}

Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    const Engine::ScopeExit release([&] { zip_error_fini(&error); });
    Archive archive(zip_open_from_source(source.get(), flags, &error));
    if (!archive)
        Throw(&error);
    // The archive has taken over a reference, and the caller keeps its own.
    zip_source_keep(source.get());
    return archive;
}

/// Grows with what is really there, and not by a size that the archive claims.
template <class Handle>
std::string ReadAll(Handle* handle, zip_int64_t (*read)(Handle*, void*, zip_uint64_t), zip_error_t* error) {
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    // Zero ends the data and a negative count is an error, so the cast below never sees a negative
    // number.
    while (const zip_int64_t count = read(handle, buffer.data(), buffer.size())) {
        if (count < 0)
            Throw(error);
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void Add(zip_t* archive, const std::string& address, std::string_view bytes) {
    const Source source = SourceOf(bytes);
    const zip_int64_t index = zip_file_add(archive, address.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        Throw(zip_get_error(archive));
    // A failed add takes no reference, so this comes only after the check.
    zip_source_keep(source.get());
    if (zip_file_set_dostime(archive, index, 0, kFixedDate, 0) != 0 ||
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kCompressionLevel) != 0) {
        Throw(zip_get_error(archive));
    }
}

}  // namespace

std::string Pack(const std::map<std::string, std::string>& assets) {
    const Source output = SourceOf({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    for (const auto& [address, bytes] : assets)
        Add(archive.get(), address, bytes);
    // The entries are read and compressed only here, so `assets` must still be alive. On failure
    // the archive remains ours to discard.
    if (zip_close(archive.get()) != 0)
        Throw(zip_get_error(archive.get()));
    static_cast<void>(archive.release());  // Closing has freed it.

    if (zip_source_open(output.get()) != 0)
        Throw(zip_source_error(output.get()));
    return ReadAll(output.get(), zip_source_read, zip_source_error(output.get()));
}

std::string Read(std::string_view bytes, const std::string& address) {
    // The temporary source goes at the end of this statement, but the archive holds its own
    // reference.
    const Archive archive = Open(SourceOf(bytes), ZIP_RDONLY);
    // Declared after the archive, so the entry is closed before the archive is discarded.
    const Owned<zip_file_t, zip_fclose> entry(zip_fopen(archive.get(), address.c_str(), 0));
    if (!entry)
        Throw(zip_get_error(archive.get()));
    return ReadAll(entry.get(), zip_fread, zip_file_get_error(entry.get()));
}

}  // namespace Host::BundleArchive
