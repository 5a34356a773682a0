// The number-to-text forms: what the screen shows and, without the blank, what files hold.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "platform/runtime.h"

// A value that is not negative gets a leading blank and a negative one gets its minus, then the
// digits. The cases reach both ends of the 16-bit range.
TEST(IntegerText, BlankOrMinusThenDigits) {
    struct Case {
        int v;
        const char* text;
    } cases[] = {
        {5, " 5"}, {-12, "-12"}, {0, " 0"}, {32767, " 32767"}, {-32768, "-32768"}, {1620, " 1620"},
    };
    for (auto c : cases) EXPECT_EQ(rt_str_integer(c.v), c.text) << c.v;
}

// The plain form is used when the value fits in 16 digit places, and the leading zero before the
// point is dropped. Otherwise the form is a mantissa, D, and a signed exponent of at least two
// digits. So 1e15 stays plain, 1e16 becomes 1D+16, 1e-16 stays plain and 1.5e-16 does not.
TEST(RealText, SixteenDigitsPlainOrExponent) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {1620, " 1620"},
        {99999, " 99999"},
        {45.7, " 45.7"},
        {0.1, " .1"},
        {0.5, " .5"},
        {2.5, " 2.5"},
        {-0.25, "-.25"},
        {1620.5, " 1620.5"},
        {1.0 / 3, " .3333333333333333"},
        {2.0 / 3, " .6666666666666666"},
        {0.1 + 0.2, " .3"},
        {1e15, " 1000000000000000"},
        {1e16, " 1D+16"},
        {-1e16, "-1D+16"},
        {1e100, " 1D+100"},
        {1.5e-20, " 1.5D-20"},
        {1.234567890123456e-3, " 1.234567890123456D-03"},
        {0.001234, " .001234"},
        {1e-16, " .0000000000000001"},
        {1.5e-15, " .0000000000000015"},
        {1.5e-16, " 1.5D-16"},
        {123456789012345678.0, " 1.234567890123457D+17"},
        {0.9999999999999999, " 1"},
        {99.99999999999999, " 100"},                // 16th digit 9: 15 digits, one more place
        {9.999999999999999, " 9.999999999999998"},  // the nearest double's 16th digit is 8
        {0.1234567890123459, " .123456789012346"},  // 16th digit 9: 15 digits
        {-1234.5678, "-1234.5678"},
        {1e-5, " .00001"},
    };
    // hexfloat prints the exact double on failure, since decimal literals such as 0.1 are not
    // exact.
    for (auto c : cases) EXPECT_EQ(rt_str_double(c.v), c.text) << std::hexfloat << c.v;
}

// Selects a locale whose decimal point is a comma and still expects a point, then restores the
// previous locale by name.
TEST(RealText, DoesNotDependOnTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // The string setlocale returns may be overwritten by the next call, so it is copied first;
    // null falls back to C.
    std::string saved = old ? old : "C";
    // scripts/deps.sh --test generates the locale.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the locale de_DE.UTF-8 is not installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(rt_str_double(45.7), " 45.7");
    std::setlocale(LC_ALL, saved.c_str());
}

// ltrim strips the leading blank that the number forms add to non-negative values.
TEST(TextHelpers, TrimAndNativePath) {
    EXPECT_EQ(rt_ltrim("  5"), "5");
    EXPECT_EQ(rt_ltrim("-12"), "-12");
    EXPECT_EQ(rt_ltrim(""), "");
    EXPECT_EQ(rt_ltrim(rt_str_double(0.5)), ".5");
    // Only the backslash changes; blanks, case and a missing extension stay.
    EXPECT_EQ(rt_native_path("Pics\\Chars\\GS-names\\time 1\\color 2\\GS 15.png"),
              "Pics/Chars/GS-names/time 1/color 2/GS 15.png");
    EXPECT_EQ(rt_native_path(".\\Tolvaranth"), "./Tolvaranth");
    EXPECT_EQ(rt_native_path("Pics\\Seasons\\Auturm"), "Pics/Seasons/Auturm");
}
