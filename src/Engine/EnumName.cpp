#include "Engine/EnumName.h"

#include "Engine/Strings.h"

namespace Engine::Detail {
namespace {

/// Splits "A::x, (A<int, int>)1, A::y" at the commas that stand outside every bracket.
std::vector<std::string_view> SplitArguments(std::string_view list) {
    std::vector<std::string_view> arguments;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        depth += (list[i] == '(' || list[i] == '<') - (list[i] == ')' || list[i] == '>');
        if (list[i] == ',' && depth == 0) {
            arguments.push_back(list.substr(start, i - start));
            start = i + 2;
        }
    }
    arguments.push_back(list.substr(start));
    return arguments;
}

}  // namespace

std::map<long long, std::string> ReadEnumerators(std::string_view spelledOut, long long first) {
    // The text ends in "= {A::x, (A)1}]" under GCC and in "= <A::x, (A)1>]" under Clang.
    spelledOut.remove_prefix(spelledOut.find("= ") + 3);
    spelledOut.remove_suffix(2);

    std::map<long long, std::string> names;
    long long value = first;
    for (const auto argument : SplitArguments(spelledOut)) {
        const auto name = Split(argument, "::").back();
        const bool isNumber = name.find_first_of(")-") != name.npos || name.find_first_of("0123456789") == 0;
        if (!isNumber)
            names.emplace(value, name);
        ++value;
    }
    return names;
}

}  // namespace Engine::Detail
