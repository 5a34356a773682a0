// The largest reals in the save form: a text that rounds past the largest real would read
// back as an overflow, so those keep one digit more.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/runtime.h"

namespace {

TEST(LargestReals, AreWrittenSoTheyReadBack) {
    constexpr double kMax = std::numeric_limits<double>::max();
    struct Row {
        double v;
        const char* text;
        bool exact;  // reads back as the same real; 16 digits need not
    };
    // clang-format off
    const Row rows[] = {
        {kMax, " 1.7976931348623157D+308", true},
        {std::nextafter(kMax, 0.0), " 1.7976931348623155D+308", true},
        {-kMax, "-1.7976931348623157D+308", true},
        {std::nextafter(std::nextafter(kMax, 0.0), 0.0), " 1.797693134862315D+308", false},
        {1e308, " 1D+308", true},
    };
    // clang-format on
    for (const Row& r : rows) {
        const std::string text = rt_str_double(r.v);
        EXPECT_EQ(text, r.text);
        std::string plain = rt_ltrim(text);
        plain[plain.find('D')] = 'e';
        double back = 0;
        const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), back);
        EXPECT_EQ(res.ec, std::errc()) << text;
        if (r.exact) {
            EXPECT_EQ(back, r.v) << text;
        }
    }
}

}  // namespace
