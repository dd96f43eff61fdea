/*
 * Checks the parsers of the three content formats: what they read from good input, and that bad
 * input ends in an exception. The catalog tests start from one valid document and spoil a single
 * value at a time. The archive tests pack assets, read them back and then damage the bytes.
 */
#include <nlohmann/json.hpp>

#include "Host/Content/Format/BundleArchive.h"
#include "Host/Content/Format/Catalog.h"
#include "Host/Content/Format/TemplateJson.h"
#include "Support/EngineTest.h"

using namespace Host;
using namespace std::literals;
using nlohmann::json;
using testing::Field;

namespace {

// Nesting deep enough to exhaust the stack of a parser that recurses without a limit.
const std::string kDeep = std::string(100'000, '[') + std::string(100'000, ']');

// The values overlap on purpose: "a" is a label of the first bundle and the address of the second,
// and "all" labels both. Each size is beyond 32 bits, and 64 equal digits make a well-formed
// SHA-256.
json ValidCatalog() {
    const auto bundle = [](const char* name, const char* address, char digit) {
        return json{{"name", name},
                    {"labels", {"all", name}},
                    {"addresses", {address}},
                    {"size", 5'000'000'000},
                    {"sha256", std::string(64, digit)}};
    };
    return {{"format", 1}, {"serial", 7}, {"bundles", {bundle("a", "x", '1'), bundle("sub/b", "a", '2')}}};
}

TEST(Catalog, FindsBundlesByAddressAndByLabel) {
    const Catalog catalog = Catalog::FromJson(ValidCatalog().dump());
    // "all" selects both bundles and "x" the first one again, but the total is 2 * 5'000'000'000,
    // so a bundle counts once. An unknown name is passed over.
    EXPECT_EQ(TotalSize(catalog.Select({"all", "x", "unknown"})), 10'000'000'000);
    EXPECT_THAT(catalog.Select({"x"}), ElementsAre(Field(&Bundle::name, "a")));
    EXPECT_EQ(catalog.Locate("a").bundle.name, "sub/b") << "an address comes before a label";
    // Both bundles carry this label; the answer is the address of the first.
    EXPECT_EQ(catalog.Locate("all").address, "x");
    EXPECT_THROW(catalog.Locate("unknown"), std::runtime_error);
}

// A signature vouches for the publisher, not for the publisher's tools.
TEST(Catalog, RefusesWhatCouldLeadOutOfAFolderOrBeMisread) {
    // Some values are wrong only beside the rest: "sub/b" and the address "a" are already taken by
    // the second bundle, and INT64_MAX plus that bundle's size would overflow a signed 64-bit
    // total. "../" with 61 digits has the right length for a hash but is not hexadecimal.
    const std::pair<const char*, json> changes[] = {
        {"/format", 2},
        {"/serial", -1},
        {"/serial", UINT64_MAX},
        {"/bundles", json::object()},
        {"/bundles/0/name", "../a"},
        {"/bundles/0/name", "/a"},
        {"/bundles/0/name", "a?b#"},
        {"/bundles/0/name", "a\0"s},
        {"/bundles/0/name", "sub/b"},
        {"/bundles/0/addresses/0", "a"},
        {"/bundles/0/addresses/0", "x\0y"s},
        {"/bundles/0/sha256", "../" + std::string(61, '1')},
        {"/bundles/0/sha256", "1"},
        {"/bundles/0/size", -1},
        {"/bundles/0/size", 1e300},
        {"/bundles/0/size", INT64_MAX},
    };
    for (const auto& [where, value] : changes) {
        // A fresh copy for each change, so that a refusal can come from that change alone.
        json catalog = ValidCatalog();
        catalog[json::json_pointer(where)] = value;
        EXPECT_THROW(Catalog::FromJson(catalog.dump()), std::exception) << where << " = " << value;
    }
    EXPECT_THROW(Catalog::FromJson(R"({"format":1,"serial":1,"bundles":)" + kDeep + '}'), std::exception);
}

TEST(BundleArchive, GivesBackEachAssetAndNothingFromADamagedArchive) {
    const std::map<std::string, std::string> assets{
        {"../统 #.bytes", "\0\xFF"s}, {"empty", ""}, {"long", std::string(200'000, 'x')}};
    const std::string archive = BundleArchive::Pack(assets);
    for (const auto& [address, bytes] : assets)
        EXPECT_EQ(BundleArchive::Read(archive, address), bytes);
    // Addresses are matched with their case.
    EXPECT_THROW(BundleArchive::Read(archive, "LONG"), std::runtime_error);

    // The map sorts "long" last, and that is the asset read below, so the flipped bit belongs to
    // the entry under test.
    std::string flipped = archive;
    flipped[archive.rfind("PK\1\2") + 16] ^= 1;  // The checksum of the last entry.
    for (const std::string& damaged : {""s, "<html>"s, archive.substr(0, archive.size() - 1), flipped})
        EXPECT_THROW(BundleArchive::Read(damaged, "long"), std::runtime_error);
}

TEST(ObjectTemplate, IsANameAndAListOfTypes) {
    EXPECT_THAT(ParseTemplate(R"({"name":"n","components":["A","B.C"]})").components, ElementsAre("A", "B.C"));
    // The parser of nlohmann throws types that do not derive from std::runtime_error, so
    // ParseTemplate has to turn them into one.
    for (const std::string& bad : {""s, "[]"s, R"({"name":"n"})"s, R"({"name":"n","components":[1]})"s,
                                   R"({"name":"n","components":)" + kDeep + '}'})
        EXPECT_THROW(ParseTemplate(bad), std::runtime_error);
}

}  // namespace
