#pragma once

#include <openssl/evp.h>

#include <string>
#include <string_view>

#include "Host/System/Owned.h"

namespace Host {

class Sha256 {
public:
    static std::string Of(std::string_view bytes);
    /// Whether `text` has the form of what `Finish` returns.
    static bool IsDigest(std::string_view text);

    Sha256();

    void Add(std::string_view bytes);
    /// In 64 lower-case hexadecimal digits. Once only.
    std::string Finish();

private:
    Owned<EVP_MD_CTX, EVP_MD_CTX_free> context{EVP_MD_CTX_new()};
};

}  // namespace Host
