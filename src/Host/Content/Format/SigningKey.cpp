/*
 * Signs and verifies messages with Ed25519 through OpenSSL, with signatures spelled in
 * hexadecimal. Both ways of reading a key share one constructor, which refuses every other kind,
 * and copies of a SigningKey share the one key object. Sign throws when it fails, while Verifies
 * answers false.
 */
#include "Host/Content/Format/SigningKey.h"

#include <openssl/err.h>
#include <openssl/pem.h>

#include <array>
#include <charconv>

#include "Engine/Format.h"
#include "Host/System/File.h"
#include "Host/System/Owned.h"

namespace Host {
namespace {

using Signature = std::array<unsigned char, 64>;
using Context = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

constexpr std::size_t kLargestKeyFile = 1 << 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string ToHex(const Signature& signature) {
    return Engine::format("{:02x}", Engine::join(signature, ""));
}

}  // namespace

SigningKey SigningKey::ReadPublic(const std::filesystem::path& file) {
    return {file, false};
}

SigningKey SigningKey::ReadPrivate(const std::filesystem::path& file) {
    return {file, true};
}

SigningKey::SigningKey(const std::filesystem::path& file, bool isPrivate) {
    const std::string pem = ReadFile(file, kLargestKeyFile);
    // The BIO reads straight from the memory of `pem` without copying it, so `pem` has to outlive
    // it.
    const Owned<BIO, BIO_free> source(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    const auto read = isPrivate ? PEM_read_bio_PrivateKey : PEM_read_bio_PUBKEY;
    key.reset(read(source.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    // OpenSSL queues its errors for each thread. Left there, they could be taken for the failure
    // of a later call.
    ERR_clear_error();
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        throw std::runtime_error(file.string() + " holds no Ed25519 " + (isPrivate ? "private" : "public") + " key");
}

std::string SigningKey::Sign(std::string_view message) const {
    const Context context(EVP_MD_CTX_new());
    Signature signature{};
    std::size_t size = signature.size();
    // Ed25519 takes the whole message in one call and does its own hashing, so no digest is named.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &size, Bytes(message), message.size()) != 1) {
        throw std::runtime_error("the key cannot sign");
    }
    return ToHex(signature);
}

bool SigningKey::Verifies(std::string_view message, std::string_view signature) const {
    Signature bytes{};
    // Stops at the shorter of the two, so both digits of a pair exist. A pair that does not parse
    // leaves its byte at zero.
    for (std::size_t i = 0; i < bytes.size() && 2 * i + 1 < signature.size(); ++i)
        std::from_chars(&signature[2 * i], &signature[2 * i] + 2, bytes[i], 16);

    // Spelling the bytes out again refuses every other length and character.
    const Context context(EVP_MD_CTX_new());
    // "AB" parses to the same byte as "ab" but is spelled out as "ab", so it does not match. The
    // order also keeps a null context away from OpenSSL.
    const bool verified =
        ToHex(bytes) == signature && context &&
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), bytes.data(), bytes.size(), Bytes(message), message.size()) == 1;
    ERR_clear_error();
    return verified;
}

}  // namespace Host
