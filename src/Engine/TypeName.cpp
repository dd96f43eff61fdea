/*
 * Makes a readable, dotted name from a type's run-time information.
 */
#include "Engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "Engine/Strings.h"

namespace Engine {

std::string DottedName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // A name that cannot be demangled is used raw. This pattern contains "::", so it must go
    // before the dots come in.
    const std::string name = ReplaceAll(demangled ? demangled.get() : type.name(), "(anonymous namespace)::", "");
    return ReplaceAll(name, "::", ".");
}

}  // namespace Engine
