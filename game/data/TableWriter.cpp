/*
 * Turns JSON values into the text of a table file and keeps the spelling of numbers that did not
 * change. Settle works on values and Format on layout, so Settle has to come first for its choices
 * to reach the text. Format hands the root to Write, which recurses through the nested levels and
 * passes whatever fits on one line to Inline.
 */
#include "game/data/TableWriter.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace TableWriter {

Json Number(float value) {
    // The float's shortest form read back as a double, so that 1.01f is written "1.01".
    char text[32];
    // to_chars adds no terminator, so one byte is held back for the one strtod needs.
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

namespace {

const Json* Match(const Json& item, std::size_t index, const Json& current) {
    if (item.is_object() && item.contains("ID")) {
        const auto found = std::find_if(current.begin(), current.end(), [&](const Json& row) {
            return row.is_object() && row.contains("ID") && row["ID"] == item["ID"];
        });
        // A row with a new ID gets no partner, rather than falling back to the unrelated row at
        // its position.
        return found != current.end() ? &*found : nullptr;
    }
    return index < current.size() ? &current[index] : nullptr;
}

bool Plain(const Json& value) { return !value.is_structured(); }

// A record or list written on one line: only plain values, and lists of them.
bool OnOneLine(const Json& value) {
    if (value.is_array()) return std::all_of(value.begin(), value.end(), Plain);
    // A record may hold a list such as [1, 2, 3] and stay on one line, but a list of lists or a
    // nested record spreads it out.
    return std::all_of(value.begin(), value.end(),
                       [](const Json& member) { return Plain(member) || (member.is_array() && OnOneLine(member)); });
}

void Inline(const Json& value, std::string& out) {
    if (!value.is_structured()) {
        out += value.dump();
        return;
    }
    const bool object = value.is_object();
    out += object ? '{' : '[';
    bool first = true;
    // For a list, items() gives the positions as keys, so keys are written for objects only.
    for (const auto& [key, item] : value.items()) {
        if (!first) out += ", ";
        first = false;
        if (object) out += Json(key).dump() + ": ";
        Inline(item, out);
    }
    out += object ? '}' : ']';
}

void Write(const Json& value, int depth, std::string& out) {
    // The root is spread out even when all its members are plain.
    if (!value.is_structured() || (depth > 0 && OnOneLine(value))) return Inline(value, out);
    const bool object = value.is_object();
    const std::string indent(static_cast<std::size_t>(2 * (depth + 1)), ' ');
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (const auto& [key, item] : value.items()) {
        if (!first) out += ",\n";
        first = false;
        out += indent;
        if (object) out += Json(key).dump() + ": ";
        Write(item, depth + 1, out);
    }
    // The closing bracket sits one step left of the members: at depth 1 they have four spaces and
    // it has two.
    out += "\n" + indent.substr(2) + (object ? '}' : ']');
}

}  // namespace

Json Settle(const Json& fresh, const Json& current) {
    // Numbers compare by value across types, so a fresh 6.0 equals a current 6 and the current
    // form is returned.
    if (fresh == current) return current;
    Json settled = fresh;
    if (fresh.is_object() && current.is_object()) {
        // Settling goes member by member, so one changed field does not respell its neighbours.
        // Against {"x": 6, "y": 2}, a fresh {"x": 6.0, "y": 2.5} becomes {"x": 6, "y": 2.5}.
        // Members found only in current are not carried over.
        for (auto member = settled.begin(); member != settled.end(); ++member)
            if (const auto it = current.find(member.key()); it != current.end()) *member = Settle(*member, *it);
    } else if (fresh.is_array() && current.is_array()) {
        for (std::size_t i = 0; i < settled.size(); ++i)
            if (const Json* match = Match(settled[i], i, current)) settled[i] = Settle(settled[i], *match);
    }
    return settled;
}

std::string Format(const Json& table) {
    std::string out;
    Write(table, 0, out);
    return out + "\n";
}

}  // namespace TableWriter
