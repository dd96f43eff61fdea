#include "Manifest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "Host/System/File.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// The parser alone would quietly keep the last of two equal keys, and so lose an asset.
json ParseStrictly(const std::string& text) {
    std::vector<std::set<std::string>> openObjects;
    return json::parse(text, [&](int, json::parse_event_t event, const json& value) {
        if (event == json::parse_event_t::object_start)
            openObjects.emplace_back();
        else if (event == json::parse_event_t::object_end)
            openObjects.pop_back();
        else if (event == json::parse_event_t::key && !openObjects.back().insert(value.get<std::string>()).second)
            throw std::runtime_error(value.get<std::string>() + " is given twice");
        return true;
    });
}

void AddBundle(Manifest& manifest, const json& entry, const fs::path& folder) {
    // With a mistyped "labels" the bundle would quietly drop out of the boot's download.
    for (const auto& [key, value] : entry.get_ref<const json::object_t&>()) {
        if (key != "name" && key != "labels" && key != "assets")
            throw std::runtime_error("a bundle has the unknown key " + key);
    }
    Host::Bundle& bundle = manifest.bundles.emplace_back();
    entry.at("name").get_to(bundle.name);
    bundle.labels = entry.value("labels", bundle.labels);
    for (const auto& [address, name] : entry.at("assets").get_ref<const json::object_t&>()) {
        const fs::path file = folder / name.get<std::string>();
        if (!fs::is_regular_file(file))
            throw std::runtime_error("the file " + file.string() + " of " + address + " is missing");
        bundle.addresses.push_back(address);
        manifest.filesByAddress[address] = file;
    }
    if (bundle.addresses.empty())
        throw std::runtime_error("the bundle " + bundle.name + " has no assets");
}

}  // namespace

Manifest ReadManifest(const fs::path& path) {
    const std::string text = Host::ReadFile(path);
    try {
        Manifest manifest;
        const json document = ParseStrictly(text);
        for (const json& entry : document.at("bundles").get_ref<const json::array_t&>())
            AddBundle(manifest, entry, path.parent_path());
        if (manifest.bundles.empty())
            throw std::runtime_error("it has no bundles");
        Host::Catalog::CheckNames(manifest.bundles);
        return manifest;
    } catch (const std::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}
