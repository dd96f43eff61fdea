/*
 * Computes SHA-256 through OpenSSL, at once or in pieces: the constructor starts the digest, Add
 * feeds it, and Finish ends it.
 */
#include "Host/Content/Format/Sha256.h"

#include <array>
#include <stdexcept>

#include "Engine/Format.h"

namespace Host {
namespace {

void Require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("SHA-256 could not be computed");
}

}  // namespace

std::string Sha256::Of(std::string_view bytes) {
    Sha256 hash;
    hash.Add(bytes);
    return hash.Finish();
}

// Upper-case digits are refused, so a digest has one spelling and can be compared as text.
bool Sha256::IsDigest(std::string_view text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

Sha256::Sha256() {
    Require(context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1);
}

void Sha256::Add(std::string_view bytes) {
    Require(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) == 1);
}

std::string Sha256::Finish() {
    std::array<unsigned char, 32> digest{};
    Require(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr) == 1);
    // Leading zeros are kept: the byte 10 gives "0a".
    return Engine::format("{:02x}", Engine::join(digest, ""));
}

}  // namespace Host
