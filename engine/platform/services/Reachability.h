#pragma once

#include <string_view>

namespace engine {

// Whether the operating system can reach the internet: some network interface other than the
// loopback is up and carries a default route (IPv4 or IPv6).
class Reachability {
public:
    static bool FromOperatingSystem();
    // The same answer read from the kernel's route tables, as /proc/net/route and
    // /proc/net/ipv6_route write them.
    static bool FromRouteTables(std::string_view ipv4Routes, std::string_view ipv6Routes);
};

}  // namespace engine
