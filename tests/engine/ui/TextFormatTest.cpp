// The number formats of the game's texts.

#include "engine/ui/TextFormat.h"

#include <gtest/gtest.h>

namespace {

using engine::Format;
using engine::FormatValue;

// Compares formatted numbers and texts with the exact strings the game should show. Format fills
// numbered placeholders, each with an optional format after a colon, and FormatValue applies such
// a format to one value. Malformed placeholders must come back as text instead of failing.
TEST(TextFormatTest, CompositeFormatsAsTheTextsWriteThem) {
    struct Case {
        std::string got;
        const char* expected;
    };
    // Halves round away from zero: 2.5 gives 03 and 2.25 gives 2.3. A value that rounds to zero
    // loses its minus, so -0.01 gives 0.0. The digits of D are a minimum that does not count the
    // sign, and D2 leaves the fraction 2.5 as it is.
    const Case cases[] = {
        {Format("Lv. {0}", 3), "Lv. 3"},
        {Format("Tutorial - {0}", 1), "Tutorial - 1"},
        {Format("{0} {1} / {2}", "Estágio de maior realização\n", 7, 25), "Estágio de maior realização\n 7 / 25"},
        {Format("{0}/{1}", 2, 5), "2/5"},
        {Format("{1}{0}{1}", "a", "b"), "bab"},
        {Format("ESTÁGIO-{0:00}", 7), "ESTÁGIO-07"},
        {Format("{0:00}", 123), "123"},
        {Format("{0:00}", -5), "-05"},
        {Format("{0:00}", 2.5), "03"},
        {Format("{0:0.0}", 2.25), "2.3"},
        {Format("{0:D2}:{1:D2}", 4, 9), "04:09"},
        {Format("{0:D2}", 120), "120"},
        {Format("{0:D3}", -7), "-007"},
        {Format("{0:D}", 42), "42"},
        {Format("{0:N1}", 3.25f), "3.3"},
        {Format("{0:N1}", 0.05), "0.1"},
        {Format("{0:N1}", 2.0f), "2.0"},
        {Format("{0:N1}", 1234.56), "1,234.6"},
        {Format("{0:N}", 1234567), "1,234,567.00"},
        {Format("{0:N0}", 999.5), "1,000"},
        {Format("{0:N1}", -0.01), "0.0"},
        {Format("{0:N2}", 9.999), "10.00"},
        {Format("{0}", 2.5f), "2.5"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", -3), "-3"},
        {Format("{0}", std::string("text")), "text"},
        {Format("{{{0}}}", 1), "{1}"},
        // Mistakes stay in the text.
        {Format("{1}", 1), "{1}"},
        {Format("{x}", 1), "{x}"},
        {Format("{0", 1), "{0"},
        {Format("a } b", 1), "a } b"},
        {Format("{0:Q}", 12), "12"},
        {Format("{0:D2}", 2.5), "2.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(TextFormatTest, OneValueWithAFormat) {
    // The format stands alone here, without braces or colon; rounding carries over, so 3.96
    // becomes 4.0.
    EXPECT_EQ(FormatValue(3.96f, "N1"), "4.0");
    EXPECT_EQ(FormatValue(12, "D2"), "12");
    EXPECT_EQ(FormatValue(1500, ""), "1500");
}

}  // namespace
