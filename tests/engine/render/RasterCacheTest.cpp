// Painted SVG images kept between starts: read back as they were painted, and painted again
// when the kept entry is damaged.

#include "engine/render/RasterCache.h"

#include "engine/core/Logger.h"
#include "engine/render/ImageFile.h"
#include "tests/EngineTest.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(RasterCacheTest, KeepsPaintedPixelsAndPaintsAgainWhenTheEntryIsDamaged) {
    enginetest::TempDirectory folder{"gatebound-raster"};
    const auto svg = folder.path() / "dot.svg";
    enginetest::WriteFile(svg, R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
        <circle cx="10" cy="5" r="4" fill="#3080f0"/></svg>)");
    engine::Logger log;
    log.SetTerminal(false);
    const engine::RasterCache cache(folder.path() / "cache");
    std::string problem;
    const auto load = [&] { return engine::ReadImageFile(svg, "dot", log, problem, &cache); };

    const auto entry = cache.FileFor(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
        <circle cx="10" cy="5" r="4" fill="#3080f0"/></svg>)");
    // Read and not painted: the size is kept, the pixels are not yet.
    ASSERT_TRUE(load());
    const auto sized = engine::RasterCache::Find(entry);
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->width, 20);
    EXPECT_FALSE(sized->painted);

    const auto painted = load()->pixels();
    ASSERT_TRUE(engine::RasterCache::Find(entry)) << "the painted image is kept";
    const auto kept = load();
    EXPECT_EQ(kept->width(), 20);
    EXPECT_EQ(kept->pixels(), painted) << "read back as painted";

    // A pixel changed in the entry shows that the entry is what is read.
    {
        std::fstream file(entry, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(-4, std::ios::end);
        const std::uint32_t marked = 0xFF123456;
        file.write(reinterpret_cast<const char*>(&marked), 4);
    }
    EXPECT_EQ(load()->pixels().back(), 0xFF123456u);

    // A short entry is not used: the image is painted again and kept whole again.
    std::filesystem::resize_file(entry, 30);
    EXPECT_EQ(load()->pixels(), painted);
    EXPECT_TRUE(engine::RasterCache::Find(entry));
    EXPECT_EQ(load()->pixels(), painted);
}

}  // namespace
