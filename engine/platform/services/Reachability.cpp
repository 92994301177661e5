/*
 * Looks for a usable default route in the text of the kernel's IPv4 and IPv6 route tables, one row
 * at a time. The tables are read afresh on each call and then judged as plain text, and IPv6 rows
 * are looked at only when no IPv4 row qualifies. Nothing is sent over the network.
 */
#include "engine/platform/services/Reachability.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr unsigned long routeUp = 0x0001;
constexpr unsigned long routeReject = 0x0200;

// The flags must parse as hexadecimal to their last character. Flags 0003 on a non-loopback
// interface with destination 00000000 pass; 0201 fails, since its reject bit is set.
bool UsableDefault(std::string_view destination, std::string_view flags, std::string_view interface) {
    unsigned long bits = 0;
    const auto [end, failed] = std::from_chars(flags.data(), flags.data() + flags.size(), bits, 16);
    if (failed != std::errc() || end != flags.data() + flags.size()) return false;
    return destination.find_first_not_of('0') == std::string_view::npos && (bits & routeUp) &&
           !(bits & routeReject) && interface != "lo";
}

// Calls `row` with the whitespace-separated fields of each line.
template <class Row>
bool AnyRow(std::string_view table, Row row) {
    std::istringstream lines{std::string(table)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        const std::vector<std::string> cells{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
        if (row(cells)) return true;
    }
    return false;
}

// A file that cannot be opened reads as empty text, so it yields no rows and counts as no route.
std::string ReadAll(const char* path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

bool Reachability::FromRouteTables(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    // IPv4: Iface Destination Gateway Flags ...; the first line names the columns.
    const bool ipv4 = AnyRow(ipv4Routes, [](const std::vector<std::string>& cells) {
        return cells.size() >= 4 && cells[1].size() == 8 && UsableDefault(cells[1], cells[3], cells[0]);
    });
    // IPv6: destination, its prefix length, source, its prefix length, next hop, metric,
    // reference count, use, flags, interface.
    return ipv4 || AnyRow(ipv6Routes, [](const std::vector<std::string>& cells) {
               // A zero destination is the default route only with prefix length 00; a longer
               // prefix covers just part of the addresses.
               return cells.size() >= 10 && cells[0].size() == 32 && cells[1] == "00" &&
                      UsableDefault(cells[0], cells[8], cells[9]);
           });
}

bool Reachability::FromOperatingSystem() {
    return FromRouteTables(ReadAll("/proc/net/route"), ReadAll("/proc/net/ipv6_route"));
}

}  // namespace engine
