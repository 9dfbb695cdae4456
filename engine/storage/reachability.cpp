#include "engine/storage/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace engine {
namespace {

// -1: no stub; otherwise the stubbed value.
std::atomic<int> g_stub{-1};

bool isRoutable(const ifaddrs& entry) {
    if (entry.ifa_addr == nullptr) return false;
    int family = entry.ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) return false;
    unsigned flags = entry.ifa_flags;
    return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

NetworkReachability probeInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::None;
    bool found = false;
    for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) found = isRoutable(*entry);
    freeifaddrs(list);
    return found ? NetworkReachability::Lan : NetworkReachability::None;
}

}  // namespace

NetworkReachability Reachability::get() {
    int stub = g_stub.load();
    if (stub >= 0) return static_cast<NetworkReachability>(stub);
    return probeInterfaces();
}

void Reachability::setForTests(std::optional<NetworkReachability> value) {
    g_stub.store(value ? static_cast<int>(*value) : -1);
}

}  // namespace engine
