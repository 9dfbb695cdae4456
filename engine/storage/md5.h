#pragma once

#include <string>
#include <string_view>

namespace engine {

// MD5 of the bytes as 32 lower-case hex digits (OpenSSL EVP).
std::string md5Hex(std::string_view bytes);

}  // namespace engine
