#pragma once

#include <functional>
#include <optional>

namespace engine {

// How the device reaches the network: none, a carrier (mobile data) or a LAN / Wi-Fi link.
enum class NetworkReachability { None, Carrier, Lan };

class Reachability {
public:
    // Seconds of real time an answer of the interface check is kept: callers ask every frame, and each check
    // asks the system for every interface.
    static constexpr double refreshSeconds = 1;

    // The stub when one is set; otherwise Lan while a non-loopback interface is up with an address,
    // else None, as last checked at most refreshSeconds ago. Desktops never report Carrier.
    static NetworkReachability get();
    // Fixes what get() reports, from this call on; none returns to the real check.
    static void setForTests(std::optional<NetworkReachability> value);
    // Replaces the interface check and the clock (seconds of real time); empty ones return to the real
    // check and the steady clock. Forgets the kept answer.
    static void setCheckForTests(std::function<NetworkReachability()> check, std::function<double()> clock);
};

}  // namespace engine
