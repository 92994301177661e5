#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where log lines go: the terminal (colour tags shown as colours), an optional file (lines
// exactly as written) and, for tests, an in-memory capture.
class Logger {
public:
    void Write(std::string_view line);
    // A problem of the engine or of the content, shown in red.
    void Error(std::string_view text);
    // A line the person at the terminal must see even while it shows no log (a save that
    // failed): written as by Write, and then to the error stream if the terminal is off.
    void Alert(std::string_view line);

    void SetTerminal(bool on) { m_terminal = on; }
    bool OpenFile(const std::string& path);
    void SetCapture(bool on) { m_capture = on; }
    const std::vector<std::string>& captured() const { return m_captured; }
    bool Contains(std::string_view text) const;

    // "<color=red><size=12>text</size></color>" -> ANSI colours for a terminal.
    static std::string ToTerminal(std::string_view line);

private:
    bool m_terminal = true;
    bool m_capture = false;
    std::ofstream m_file;
    std::vector<std::string> m_captured;
};

}  // namespace engine
