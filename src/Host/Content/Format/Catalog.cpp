/*
 * Reads, checks, writes and searches the signed list of bundles. Open checks the signature over
 * the raw text before FromJson parses any of it, and Seal writes the same layout for Open to read.
 * FromJson ends in the constructor that callers can also use directly, so names, addresses and
 * digests meet the same checks either way. The lookups walk the bundles in their given order, and
 * that order settles which one wins.
 */
#include "Host/Content/Format/Catalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "Engine/Strings.h"
#include "Host/Content/Format/Sha256.h"

using nlohmann::json;

namespace Host {
namespace {

constexpr int kFormatVersion = 1;
// Far beyond any real bundle, and small enough that the sizes in the largest catalog can be added up.
constexpr std::int64_t kLargestBundle = 1LL << 40;
// The most that every JSON reader holds exactly.
constexpr std::int64_t kLargestSerial = 1LL << 53;

// Empty text fails by its own test, since the search alone would find nothing wrong with it.
bool ConsistsOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == text.npos;
}

bool IsSafeName(std::string_view name) {
    // The dot is an allowed character, so the two special segments have to be refused by name:
    // "a/../b" fails, while "a..b" passes.
    return std::ranges::all_of(Engine::Split(name, "/"), [](std::string_view segment) {
        return segment != "." && segment != ".." &&
               ConsistsOf(segment, "abcdefghijklmnopqrstuvwxyz0123456789_-.ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    });
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::ranges::find(list, item) != list.end();
}

// Takes only a JSON integer from 0 to `largest`: -1, 1.0 and "1" all throw. The comparison is made
// unsigned, so a value above the signed range is refused before the conversion could turn it
// negative.
std::int64_t ReadCount(const json& object, const char* key, std::int64_t largest) {
    const json& value = object.at(key);
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > static_cast<std::uint64_t>(largest))
        throw std::runtime_error(std::string("its ") + key + " is out of range");
    return value.get<std::int64_t>();
}

}  // namespace

std::string Bundle::FileName() const {
    // The first 32 of the 64 digits, half of the digest, tell versions apart: "ui/menu" becomes
    // "ui/menu_", those digits and ".bundle".
    return name + '_' + sha256.substr(0, 32) + ".bundle";
}

// The sum is not checked for overflow. A catalog of 16 MiB has room for fewer than 2^18 digests of
// 64 digits, so at 2^40 bytes for each bundle the total stays below 2^58.
std::int64_t TotalSize(std::span<const Bundle> bundles) {
    std::int64_t total = 0;
    for (const Bundle& bundle : bundles)
        total += bundle.size;
    return total;
}

void Catalog::CheckNames(std::span<const Bundle> bundles) {
    // The views point into the caller's bundles, which stay unchanged during the check. An address
    // must be unique across all the bundles, not just within its own; names and addresses are
    // separate sets, so a name may equal an address.
    std::unordered_set<std::string_view> names, addresses;
    for (const Bundle& bundle : bundles) {
        if (!IsSafeName(bundle.name))
            throw std::runtime_error("the bundle name \"" + bundle.name + "\" is not a plain relative path");
        if (!names.insert(bundle.name).second)
            throw std::runtime_error("the bundle name " + bundle.name + " is given twice");
        for (const auto& address : bundle.addresses) {
            if (address.empty() || address.find('\0') != address.npos)
                throw std::runtime_error("the bundle " + bundle.name + " has an address that is empty or holds a NUL");
            if (!addresses.insert(address).second)
                throw std::runtime_error("the address " + address + " is given twice");
        }
    }
}

Catalog Catalog::Open(std::string_view file, const SigningKey& key) {
    // The first line is the signature, and everything after its newline is the signed message,
    // including the newline at the end.
    const std::size_t end = file.find('\n');
    if (end == file.npos || !key.Verifies(file.substr(end + 1), file.substr(0, end)))
        throw std::runtime_error("it is damaged, or not signed with this app's key");
    return FromJson(file.substr(end + 1));
}

Catalog Catalog::FromJson(std::string_view text) {
    const json document = json::parse(text);
    if (document.at("format") != kFormatVersion)
        throw std::runtime_error("its format is unknown to this version of the app");

    std::vector<Bundle> bundles;
    // Asking for the array by type throws on anything else; looping over the value itself would
    // take null for an empty list and walk an object's values.
    for (const json& entry : document.at("bundles").get_ref<const json::array_t&>()) {
        Bundle& bundle = bundles.emplace_back();
        entry.at("name").get_to(bundle.name);
        entry.at("labels").get_to(bundle.labels);
        entry.at("addresses").get_to(bundle.addresses);
        entry.at("sha256").get_to(bundle.sha256);
        bundle.size = ReadCount(entry, "size", kLargestBundle);
    }
    return {ReadCount(document, "serial", kLargestSerial), std::move(bundles)};
}

// The checks run on the member, since `list` has been moved from by then. Neither the serial nor
// the sizes are checked here; FromJson has already bounded those it reads.
Catalog::Catalog(std::int64_t serial, std::vector<Bundle> list) : serial(serial), bundles(std::move(list)) {
    CheckNames(bundles);
    for (const Bundle& bundle : bundles) {
        // The cache names its files by the hash.
        if (!Sha256::IsDigest(bundle.sha256))
            throw std::runtime_error("the bundle " + bundle.name + " has no SHA-256");
    }
}

std::string Catalog::Seal(const SigningKey& key) const {
    json list = json::array();
    // The names bind by position, so they must follow the order of the fields in Bundle.
    for (const auto& [name, labels, addresses, size, sha256] : bundles)
        list.push_back(
            {{"name", name}, {"labels", labels}, {"addresses", addresses}, {"size", size}, {"sha256", sha256}});
    // The library sorts an object's keys, so equal catalogs give equal text. Strings that are not
    // valid UTF-8 make it throw.
    const std::string text = json{{"format", kFormatVersion}, {"serial", serial}, {"bundles", list}}.dump() + '\n';

    std::string file = key.Sign(text) + '\n' + text;
    // Measured after signing, because the limit counts the signature line too.
    if (file.size() > kLargestFile)
        throw std::runtime_error("the catalog would be larger than the app accepts");
    return file;
}

// Keys that match nothing are passed over without an error, so the result can be shorter than
// `keys`, or empty.
std::vector<Bundle> Catalog::Select(const std::vector<std::string>& keys) const {
    const std::unordered_set<std::string_view> wanted(keys.begin(), keys.end());
    const auto isWanted = [&](const std::string& key) { return wanted.contains(key); };

    std::vector<Bundle> selected;
    std::unordered_set<std::string_view> contents;
    for (const Bundle& bundle : bundles) {
        const bool named =
            std::ranges::any_of(bundle.labels, isWanted) || std::ranges::any_of(bundle.addresses, isWanted);
        // A digest is noted only for a bundle that was asked for, so an unwanted bundle cannot
        // hide a wanted one with the same content. Of several wanted ones, the first is kept.
        if (named && contents.insert(bundle.sha256).second)
            selected.push_back(bundle);
    }
    return selected;
}

Catalog::Location Catalog::Locate(const std::string& key) const {
    // Addresses get a full pass before any label is tried. If "menu" is a label of the first
    // bundle and an address in the last, the last one wins.
    for (const Bundle& bundle : bundles) {
        if (Contains(bundle.addresses, key))
            return {bundle, key};
    }
    for (const Bundle& bundle : bundles) {
        // A labelled bundle without addresses has no asset to return, so the search goes on to the
        // next.
        if (Contains(bundle.labels, key) && !bundle.addresses.empty())
            return {bundle, bundle.addresses.front()};
    }
    throw std::runtime_error("it is not in the catalog");
}

}  // namespace Host
