/*
 * Turns JSON text into an object template, and reports bad syntax, a missing key and a wrong type
 * alike, as one runtime_error with the library's reason.
 */
#include "Host/Content/Format/TemplateJson.h"

#include <nlohmann/json.hpp>

namespace Host {

Engine::ObjectTemplate ParseTemplate(std::string_view json) {
    try {
        const auto document = nlohmann::json::parse(json);
        Engine::ObjectTemplate result;
        document.at("name").get_to(result.name);
        document.at("components").get_to(result.components);
        return result;
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("it is no object template: ") + error.what());
    }
}

}  // namespace Host
