#pragma once

#include <openssl/evp.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Host {

/// An Ed25519 key from a PEM file. Signatures are 128 lower-case hexadecimal digits.
class SigningKey {
public:
    // Each throws unless the file holds an Ed25519 key of its kind.
    static SigningKey ReadPublic(const std::filesystem::path& file);
    static SigningKey ReadPrivate(const std::filesystem::path& file);

    /// Needs the private key.
    std::string Sign(std::string_view message) const;
    bool Verifies(std::string_view message, std::string_view signature) const;

private:
    SigningKey(const std::filesystem::path& file, bool isPrivate);

    std::shared_ptr<EVP_PKEY> key;
};

}  // namespace Host
