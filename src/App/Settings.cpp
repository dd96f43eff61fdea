#include "App/Settings.h"

#include <fcntl.h>

#include <CLI/CLI.hpp>

#include "Engine/Strings.h"
#include "Host/System/File.h"
#include "Host/Web/WebClient.h"

namespace fs = std::filesystem;

namespace BootApp {
namespace {

constexpr double kLongestStallTimeout = 24 * 60 * 60;

/// By itself, CLI11 takes a '#' for the start of a comment even within quotes, where it may well be part of a path. It
/// also reads a bare name as "true", and of an unquoted `my folder` would keep the last word.
class ConfigFile : public CLI::ConfigBase {
public:
    ConfigFile() { comment('\0'); }

    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
        std::stringstream bare;
        for (std::string line; std::getline(input, line);) {
            const std::string setting = CLI::detail::trim_copy(WithoutComment(line));
            if (!setting.empty() && setting.find('=') == setting.npos)
                throw BadSetting("--config: " + setting + " has no value");
            bare << setting << '\n';
        }
        auto items = ConfigBase::from_config(bare);
        for (const auto& item : items) {
            if (item.inputs.size() != 1)
                throw BadSetting("--config: " + item.name + " takes one value, in quotes if it has blanks");
        }
        return items;
    }

private:
    static std::string WithoutComment(const std::string& line) {
        char quote = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' && !quote)
                return line.substr(0, i);
            if (line[i] == quote || (!quote && (line[i] == '"' || line[i] == '\'')))
                quote = quote ? '\0' : line[i];
        }
        return line;
    }
};

std::string ToBaseUrl(std::string url) {
    while (url.ends_with('/'))
        url.pop_back();
    if (!Host::WebClient::IsBaseUrl(url))
        throw std::runtime_error("must be http:// or https:// and a host, without a user name or password");
    return url;
}

fs::path ToPath(const std::string& text) {
    if (text.empty())
        throw std::runtime_error("must not be empty");
    return fs::absolute(text);
}

fs::path ToFolder(const std::string& text, bool mustExist) {
    const auto folder = ToPath(text);
    std::error_code error;
    if (!fs::is_directory(folder, error) && (mustExist || error != std::errc::no_such_file_or_directory))
        throw std::runtime_error(folder.string() + " is not a folder");
    // One spelling for each folder, before it exists and after.
    return (fs::weakly_canonical(folder) / "").parent_path();
}

std::chrono::duration<double> ToSeconds(const std::string& text) {
    double seconds = 0;
    if (!CLI::detail::lexical_cast(text, seconds) || !(seconds > 0 && seconds <= kLongestStallTimeout))
        throw std::runtime_error("must be a number of seconds above 0, and at most a day");
    return std::chrono::duration<double>(seconds);
}

fs::path DefaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "ruvuvude";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return fs::path(home) / ".local/share/ruvuvude";
    throw BadSetting("--data-dir is required where neither XDG_DATA_HOME nor HOME is set");
}

/// A setting whose text `convert` turns into `value`, or refuses by throwing.
template <class Value, class Convert>
CLI::Option* Add(CLI::App& app, const std::string& name, const char* type, const char* help, Value& value,
                 Convert convert) {
    const auto take = [&value, name, convert](const std::string& text) {
        try {
            value = convert(text);
        } catch (const std::exception& error) {
            throw BadSetting(name + ": " + error.what());
        }
    };
    return app.add_option_function<std::string>(name, take, help)->type_name(type);
}

void Declare(CLI::App& app, Settings& settings) {
    BootSettings& boot = settings.boot;
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_config("--config", "", "A TOML file of settings, named as the flags are")->type_name("FILE");
    app.config_formatter(std::make_shared<ConfigFile>())->allow_config_extras(false);

    Add(app, "--content-url", "URL", "The content server's scheme and host", boot.contentUrl, ToBaseUrl);
    Add(app, "--public-key", "FILE", "The Ed25519 key that catalogs must be signed with, as PEM", settings.publicKey,
        Host::SigningKey::ReadPublic);
    Add(app, "--streaming-assets", "DIR", "The files packaged with the app", settings.streamingAssets,
        [](const std::string& text) { return ToFolder(text, true); });
    Add(app, "--data-dir", "DIR", "Preferences and content cache; by default under the XDG data folder",
        settings.dataDir, [](const std::string& text) { return ToFolder(text, false); });
    Add(app, "--stall-timeout", "SECONDS",
        "A request that is silent for this long fails, or a catalog that drips for 3 times as long; 10 by default",
        settings.stallTimeout, ToSeconds);
    Add(app, "--store-url", "URL", "The app store's scheme and host", boot.storeUrl, ToBaseUrl);
    Add(app, "--journal", "FILE", "The SDK proxies append each call that they receive", settings.journal,
        [](const std::string& text) { return Host::File(ToPath(text), O_WRONLY | O_CREAT | O_APPEND).Path(); });

    app.add_option("--product-id", boot.productId, "The product's id at the analytics service");
    app.add_option("--channel-id", boot.channelId, "The distribution channel's id at the analytics service");
    app.add_option("--attribution-app-id", boot.attributionAppId, "The app's id at the attribution service");
    app.add_option("--attribution-dev-key", boot.attributionDevKey, "The developer key there; best kept in the file");
    app.add_flag("--headless", settings.headless, "No window");
    app.add_flag("--exit-after-boot", settings.exitAfterBoot,
                 "Exit 0 once the game has run a frame, or 1 once it cannot be started");
}

}  // namespace

std::optional<Settings> Settings::Read(const std::vector<std::string>& arguments) {
    Settings settings;
    CLI::App app("Updates the game's content from its server, and starts the game.", "ruvuvude");
    Declare(app, settings);
    try {
        app.parse(std::vector(arguments.rbegin(), arguments.rend() - 1));
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    } catch (const CLI::FileError& error) {
        throw BadSetting(std::string("--config: ") + error.what());
    } catch (const CLI::ParseError& error) {
        throw BadSetting(Engine::ReplaceAll(error.what(), "\n", " "));
    }

    // Not left to CLI11, which would name a missing setting in place of the mistyped flag that explains it.
    for (const char* name : {"--content-url", "--public-key", "--streaming-assets"}) {
        if (app.count(name) == 0)
            throw BadSetting(std::string(name) + " is required");
    }
    if (settings.dataDir.empty())
        settings.dataDir = fs::weakly_canonical(DefaultDataDir());
    return settings;
}

}  // namespace BootApp
