#pragma once

#include <dlfcn.h>

#include <optional>
#include <string>
#include <type_traits>

namespace engine {

// A system library opened by its fixed name when it is first needed rather than when the
// program starts, so that a run that never needs it does not load it and the libraries it
// brings. Nothing from outside chooses the name. The library stays loaded: unloading it is not
// worth the risk.
class SharedLibrary {
public:
    // Opens the library `name` ("libcurl.so.4"); `problem` says why it cannot be.
    SharedLibrary(const char* name, std::string& problem) : m_name(name), m_problem(problem) {
        m_library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (m_library) return;
        const char* why = dlerror();
        m_problem = std::string(name) + " cannot be loaded: " + (why ? why : "unknown reason");
    }

    // Looks up `function` by `symbol`, in the library and those it brought; false (and the
    // problem said) when it is not there.
    template <typename Function>
    bool Bind(Function& function, const char* symbol) {
        static_assert(std::is_pointer_v<Function>);
        function = m_library ? reinterpret_cast<Function>(dlsym(m_library, symbol)) : nullptr;
        if (!function && m_library) m_problem = std::string(m_name) + " has no " + symbol;
        return function != nullptr;
    }

private:
    const char* m_name;
    std::string& m_problem;
    void* m_library = nullptr;
};

// The functions of a library as `open` binds them, bound once (by whichever thread asks first)
// and kept; null, with the reason in `problem`, when they cannot be.
template <typename Functions, std::optional<Functions> (*open)(std::string& problem)>
const Functions* OpenOnce(std::string& problem) {
    struct Opened {
        std::optional<Functions> functions;
        std::string problem;
    };
    static const Opened opened = [] {
        Opened bound;
        bound.functions = open(bound.problem);
        return bound;
    }();
    problem = opened.problem;
    return opened.functions ? &*opened.functions : nullptr;
}

}  // namespace engine
