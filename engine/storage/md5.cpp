/*
 * Hashes a byte range with one OpenSSL call and spells the digest as hex text; an empty string
 * stands for failure.
 */
#include "engine/storage/md5.h"

#include <openssl/evp.h>

#include "engine/base/log.h"

namespace engine {

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        log::error("md5Hex: OpenSSL could not compute the digest");
        return {};
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0x3a becomes "3a".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0x0f];
    }
    return out;
}

}  // namespace engine
