#include <CLI/CLI.hpp>

#include "Publish.h"

int main(int argc, char** argv) try {
    std::string manifest, key, out;
    CLI::App app("Turns files into bundles and a signed catalog, for any web server to serve.", "ruvuvude-publish");
    app.add_option("--manifest", manifest, "The bundles and their files")->type_name("FILE")->required();
    app.add_option("--key", key, "The private Ed25519 key")->type_name("KEY.pem")->required();
    app.add_option("--out", out, "The server's document root")->type_name("DIR")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return EXIT_SUCCESS;
    }

    const auto catalog = Publish(ReadManifest(manifest), Host::SigningKey::ReadPrivate(key), out);
    std::cout << "Published " << catalog.Bundles().size() << " bundles under serial " << catalog.Serial() << '\n';
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "ruvuvude-publish: " << error.what() << '\n';
    return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : EXIT_FAILURE;
}
