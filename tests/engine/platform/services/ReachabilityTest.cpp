// Reachability read from the kernel's route tables: a default route that is up, on an
// interface other than the loopback, in either table.

#include "engine/platform/services/Reachability.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds Reachability::FromRouteTables made-up route tables as text, so the result does not depend
// on the network of the machine running the tests. Ipv4 and Ipv6 each build a table with one
// route, and a case usually fills one table and leaves the other without routes.
const std::string ipv4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

std::string Ipv4(const char* interface, const char* destination, const char* flags) {
    return ipv4Header + interface + "\t" + destination + "\t010200C0\t" + flags + "\t0\t0\t0\t00000000\t0\t0\t0\n";
}

// This table has no header line, and the interface comes last instead of first.
std::string Ipv6(const char* destination, const char* prefix, const char* flags, const char* interface) {
    return std::string(destination) + " " + prefix + " 00000000000000000000000000000000 00 fd000000000000000000000000000001 00000400 00000002 00000000 " +
           flags + " " + interface + "\n";
}

TEST(EngineReachability, ADefaultRouteThatIsUpOnARealInterfaceMeansReachable) {
    const std::string noIpv6;
    // An all-zero destination with prefix length 00 is the default route; fe80... with prefix 40
    // is not.
    const std::string zero6 = "00000000000000000000000000000000";
    // Flags are hexadecimal. 0003 has the lowest bit, which means up, and 0002 lacks it. 00200201
    // has that bit too, but also the reject bit 0200, so it must not count.
    const struct {
        std::string ipv4, ipv6;
        bool reachable;
        const char* why;
    } cases[] = {
        {Ipv4("eth0", "00000000", "0003"), noIpv6, true, "an IPv4 default route"},
        {Ipv4("eth0", "000200C0", "0001"), noIpv6, false, "only a local network route"},
        {Ipv4("eth0", "00000000", "0002"), noIpv6, false, "a default route that is down"},
        {Ipv4("lo", "00000000", "0003"), noIpv6, false, "a default route on the loopback"},
        {ipv4Header, Ipv6(zero6.c_str(), "00", "00000003", "wlan0"), true, "an IPv6 default route"},
        {ipv4Header, Ipv6(zero6.c_str(), "00", "00200201", "eth0"), false, "an IPv6 route that rejects"},
        {ipv4Header, Ipv6("fe800000000000000000000000000000", "40", "00000001", "eth0"), false, "only a link-local route"},
        {"", "", false, "no tables (no such files)"},
        {"garbage\n\n  \n", "x y z\n", false, "tables that do not parse"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Reachability::FromRouteTables(c.ipv4, c.ipv6), c.reachable) << c.why;
}

}  // namespace
