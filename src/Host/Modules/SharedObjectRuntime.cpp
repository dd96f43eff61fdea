/*
 * Loads native modules from bytes in memory and creates components from the latest one. LoadModule
 * looks the bytes up by hash; new content is inspected as plain data, linked, and asked through
 * its entry point to fill in a CodeModule. RegisterMetadata keeps its own set of module names,
 * which loading does not consult.
 */
#include "Host/Modules/SharedObjectRuntime.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "Engine/Format.h"
#include "Host/Content/Format/Sha256.h"
#include "Host/System/File.h"

using namespace Engine;

namespace Host {
namespace {

[[noreturn]] void Refuse(std::string_view reason) {
    throw std::runtime_error(format("the delivered module cannot be loaded: {}", reason));
}

std::string_view Slice(std::string_view bytes, std::uint64_t offset, std::uint64_t size) {
    // Subtracts instead of adding, because offset plus size could wrap: 8 and 2^64 - 4 add up to
    // 4, which would seem to fit.
    if (offset > bytes.size() || size > bytes.size() - offset)
        Refuse("it is cut short");
    return bytes.substr(offset, size);
}

// Copies the record out, since its place in the bytes may not be aligned for its type.
template <class Record>
Record ReadAt(std::string_view bytes, std::uint64_t offset) {
    Record record;
    std::memcpy(&record, Slice(bytes, offset, sizeof record).data(), sizeof record);
    return record;
}

/// What must be known before the dynamic linker sees the bytes. It would crash on a file that was published before it
/// was complete, and it runs a module's initialisers before anyone can ask for the version.
void Inspect(std::string_view bytes) {
    if (!bytes.starts_with(ELFMAG))
        Refuse("it is no shared object");
    const auto header = ReadAt<ElfW(Ehdr)>(bytes, 0);
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        const auto segment = ReadAt<ElfW(Phdr)>(bytes, header.e_phoff + i * sizeof(ElfW(Phdr)));
        // Called for its bounds check alone. It uses the size in the file, as a segment may be
        // larger in memory.
        Slice(bytes, segment.p_offset, segment.p_filesz);
    }

    // The size counts the closing NUL, so a stamp ending in 3 does not match one ending in 31. The
    // part before the last space is sought first, to tell a module with another version from one
    // with no stamp.
    constexpr std::string_view stamp(RUVUVUDE_INTERFACE_STAMP, sizeof RUVUVUDE_INTERFACE_STAMP);
    if (bytes.find(stamp.substr(0, stamp.rfind(' '))) == bytes.npos)
        Refuse("it has no entry point");
    if (bytes.find(stamp) == bytes.npos)
        Refuse("it was built for another version of the shell's interface than " RUVUVUDE_INTERFACE_VERSION);
}

std::shared_ptr<const CodeModule> Link(std::string_view bytes) {
    // The dynamic linker knows a library by its path. Were the descriptor closed and its number used again, a later
    // load would silently return this module.
    static auto& images = *new std::vector<File>;
    File& image = images.emplace_back(File::InMemory("delivered module"));
    image.Write(bytes);

    // RTLD_NOW makes a missing symbol fail here and not at some later call. RTLD_LOCAL keeps one
    // module's symbols from serving another's. The library is never closed, so its code stays
    // mapped.
    void* library = dlopen(format("/proc/self/fd/{}", image.Descriptor()).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        Refuse(dlerror());
    const auto entry = reinterpret_cast<void (*)(CodeModule&)>(dlsym(library, "RuvuvudeModuleEntry"));
    if (!entry)
        Refuse("it has no entry point");
    auto module = std::make_shared<CodeModule>();
    entry(*module);
    return module;
}

}  // namespace

MetadataResult SharedObjectRuntime::RegisterMetadata(std::string_view record, MetadataMode mode) {
    auto document = nlohmann::json::parse(record, nullptr, /*allow_exceptions=*/false);
    // For a missing key, [] on this non-const document adds a null, which fails the type test.
    // Text that does not parse is no object, so it ends here too.
    if (!document.is_object() || !document["module"].is_string() || !document["interface"].is_number_unsigned())
        return MetadataResult::BadRecord;

    const auto theirs = document["interface"].get<std::uint64_t>();
    const auto ours = std::stoull(RUVUVUDE_INTERFACE_VERSION);
    // If ours is 3, a record with 4 passes only as a Superset, and one with 2 never does. A
    // refused record is not remembered.
    if (mode == MetadataMode::Superset ? theirs < ours : theirs != ours)
        return MetadataResult::WrongInterface;
    const bool isNew = registered.insert(document["module"].get<std::string>()).second;
    return isNew ? MetadataResult::Ok : MetadataResult::AlreadyRegistered;
}

std::shared_ptr<const CodeModule> SharedObjectRuntime::LoadModule(std::string_view bytes) {
    // Creates an empty entry for new bytes. If inspecting or linking throws, it stays empty, so
    // the next attempt starts afresh, and `latest` keeps the former module.
    auto& module = modulesByHash[Sha256::Of(bytes)];
    if (!module) {
        Inspect(bytes);
        module = Link(bytes);
    }
    // Loading known bytes again links nothing, but makes their module the latest once more.
    return latest = module;
}

// Gives null until a module has been loaded.
Ref<Component> SharedObjectRuntime::CreateComponent(std::string_view typeName) const {
    return latest ? latest->Create(typeName) : nullptr;
}

}  // namespace Host
