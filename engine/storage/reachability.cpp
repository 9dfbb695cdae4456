/*
 * Tells whether the device has a network link by listing its interfaces, and keeps the answer for
 * a while so that frequent callers share one listing. get() looks at an atomic stub first, which
 * bypasses the cache; otherwise it works under the cache's mutex. The check and the clock are
 * replaceable functions held beside the answer they produce.
 */
#include "engine/storage/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <mutex>

namespace engine {
namespace {

// -1: no stub; otherwise the stubbed value.
std::atomic<int> g_stub{-1};

bool isRoutable(const ifaddrs& entry) {
    // An interface can be listed without an address, so this comes before sa_family is read.
    if (entry.ifa_addr == nullptr) return false;
    int family = entry.ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) return false;
    unsigned flags = entry.ifa_flags;
    return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

NetworkReachability probeInterfaces() {
    ifaddrs* list = nullptr;
    // A failed listing counts as no network.
    if (getifaddrs(&list) != 0) return NetworkReachability::None;
    bool found = false;
    for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) found = isRoutable(*entry);
    freeifaddrs(list);
    return found ? NetworkReachability::Lan : NetworkReachability::None;
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The last answer of the interface check and when it was taken.
struct Cache {
    std::mutex mutex;
    std::function<NetworkReachability()> check = probeInterfaces;
    std::function<double()> clock = steadySeconds;
    std::optional<NetworkReachability> answer;
    double checkedAt = 0;
};

Cache& cache() {
    static Cache kept;
    return kept;
}

}  // namespace

NetworkReachability Reachability::get() {
    int stub = g_stub.load();
    if (stub >= 0) return static_cast<NetworkReachability>(stub);
    Cache& kept = cache();
    // Held while clock and check run, so neither may call get() or setCheckForTests(): the mutex
    // is not recursive.
    const std::lock_guard lock(kept.mutex);
    const double now = kept.clock();
    // An answer taken at 10.0 still serves at 10.9 and is renewed at 11.0.
    if (!kept.answer || now - kept.checkedAt >= refreshSeconds) {
        kept.answer = kept.check();
        kept.checkedAt = now;
    }
    return *kept.answer;
}

void Reachability::setForTests(std::optional<NetworkReachability> value) {
    // -1 cannot clash with a stub, as the enumerators count from 0.
    g_stub.store(value ? static_cast<int>(*value) : -1);
}

void Reachability::setCheckForTests(std::function<NetworkReachability()> check, std::function<double()> clock) {
    Cache& kept = cache();
    const std::lock_guard lock(kept.mutex);
    kept.check = check ? std::move(check) : probeInterfaces;
    kept.clock = clock ? std::move(clock) : steadySeconds;
    // The kept time came from the old clock and cannot be compared with the new one.
    kept.answer.reset();
}

}  // namespace engine
