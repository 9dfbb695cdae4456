#pragma once

#include <optional>

namespace engine {

// How the device reaches the network: none, a carrier (mobile data) or a LAN / Wi-Fi link.
enum class NetworkReachability { None, Carrier, Lan };

class Reachability {
public:
    // The stub when one is set; otherwise Lan while a non-loopback interface is up with an address,
    // else None. Desktops never report Carrier.
    static NetworkReachability get();
    // Fixes what get() reports; none returns to the real check.
    static void setForTests(std::optional<NetworkReachability> value);
};

}  // namespace engine
