#pragma once

// Ground shared by the fuzz targets: the input as a file where the reader under test takes a
// file, and a headless engine over the game's own content for readers that log through it.

#include "engine/Engine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own under the system's temporary folder, made on first use.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "gatebound-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// `bytes` as the file `name` in the scratch folder (replacing what was there); its path.
inline std::filesystem::path WriteScratch(std::string_view name, std::string_view bytes) {
    const std::filesystem::path file = Scratch() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

// One engine for the whole process: headless, silent, over the game's content, its data in the
// scratch folder. With `gameTypes` the game's components and behaviours are registered.
engine::Engine& SharedEngine(bool gameTypes = false);

}  // namespace fuzz
