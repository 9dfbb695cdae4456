#pragma once

#include <string>

namespace Root {

// The web date endpoint's last answer, kept as received.
struct DateTimeApi {
    std::string CurrentDateTime;  // the response body
};

}  // namespace Root
