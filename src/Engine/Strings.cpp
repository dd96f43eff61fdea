/*
 * Cuts text at a separator, and replaces by joining the cut pieces with the new text.
 */
#include "Engine/Strings.h"

namespace Engine {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (const auto piece : Split(text, from))
        result.append(piece).append(to);
    // The loop also adds `to` after the last piece: "a::b" becomes "a.b." and is cut to "a.b".
    // `Split` gives at least one piece, so the size cannot go below zero.
    result.resize(result.size() - to.size());
    return result;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace Engine
