// The number reader: how items are split, rounded into fields, and what fails.
#include <charconv>
#include <vector>

#include "fixture.h"

namespace {

// One field's outcome: the value stored, and the number of the error reported while it was read.
struct Read {
    double value;
    int error;  // 0 none
};

// Reads the fields of `kinds` ('i' integer, 'r' real) from a file holding `text`.
std::vector<Read> read_fields(const std::string& text, const std::string& kinds) {
    { std::ofstream("in.dat", std::ios::binary) << text; }
    // The writing stream was closed when its block ended, so the whole text is in the file before
    // channel 1 opens it.
    rt_open_input(1, "in.dat");
    std::vector<Read> out;
    for (char k : kinds) {
        // A field's error is whatever it added to the error list, found by comparing sizes before
        // and after. If it added none, the error is 0.
        size_t before = script::errors().size();
        double v;
        if (k == 'i') {
            // Each target starts at 99, so the tables' 0 on failure proves the read overwrote it
            // rather than leaving it alone.
            int16_t i = 99;
            rt_input(1, i);
            v = i;
        } else {
            v = 99;
            rt_input(1, v);
        }
        int err = script::errors().size() > before ? script::errors().back().number : 0;
        out.push_back({v, err});
    }
    // Closing channel 1 lets the next case open it again on a new file.
    rt_close(1);
    return out;
}

using ReaderTest = RuntimeTest;

}  // namespace

// Integers round half to even (12.5 to 12, 13.5 to 14). An empty, blank or digit-less item reads
// as 0 without an error. Reading past the end, or past byte 26, stores 0 with kErrPastEnd. A field
// that overflows stores 0 with kErrOverflow, and the next field still reads normally.
TEST_F(ReaderTest, SplitsItemsAndRoundsFields) {
    struct Case {
        const char* name;
        std::string text;
        std::string kinds;
        std::vector<Read> want;
    } cases[] = {
        {"one per line", "1\r\n2\r\n3\r\n", "iii", {{1, 0}, {2, 0}, {3, 0}}},
        {"commas and blanks", "1,2 3 , 4\r\n5", "iiiii", {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"every line end", "1\n2\r3\n\r4\r\n5", "iiiii", {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"ties to even",
         "12.6\r\n12.5\r\n13.5\r\n-2.5\r\n2.5",
         "iiiii",
         {{13, 0}, {12, 0}, {14, 0}, {-2, 0}, {2, 0}}},
        {"reals as written",
         "45.7\r\n.5\r\n-.25\r\n1620.5",
         "rrrr",
         {{45.7, 0}, {0.5, 0}, {-0.25, 0}, {1620.5, 0}}},
        {"empty line shifts", "1\r\n\r\n2\r\n", "iii", {{1, 0}, {0, 0}, {2, 0}}},
        {"blank line shifts", "1\r\n   \r\n2", "iii", {{1, 0}, {0, 0}, {2, 0}}},
        {"empty item between commas", "1,,2", "iii", {{1, 0}, {0, 0}, {2, 0}}},
        {"item without digits", "abc\r\n5\r\n-\r\n6", "iiii", {{0, 0}, {5, 0}, {0, 0}, {6, 0}}},
        {"junk after a number", "12abc 34\r\n5x,6", "iiii", {{12, 0}, {34, 0}, {5, 0}, {6, 0}}},
        {"blanks then a line end", "5   \r\n6  ,7", "iii", {{5, 0}, {6, 0}, {7, 0}}},
        {"tabs are blanks", "\t7\t8", "ii", {{7, 0}, {8, 0}}},
        {"signs", "-5,+6", "ii", {{-5, 0}, {6, 0}}},
        {"hex and octal", "&H1F,&o17,&hff,-&H10", "iiii", {{31, 0}, {15, 0}, {255, 0}, {-16, 0}}},
        {"D and E exponents",
         "1.5D2,2d-1,3E+1,4e0,5D",
         "rrrrr",
         {{150, 0}, {0.2, 0}, {30, 0}, {4, 0}, {5, 0}}},
        {"byte 26 ends the file",
         "1\r\n2\x1a"
         "3\r\n",
         "iii",
         {{1, 0}, {2, 0}, {0, kErrPastEnd}}},
        {"past the end again and again", "7", "iii", {{7, 0}, {0, kErrPastEnd}, {0, kErrPastEnd}}},
        {"empty file", "", "r", {{0, kErrPastEnd}}},
        {"comma before the end", "5,", "ii", {{5, 0}, {0, kErrPastEnd}}},
        {"integer bounds",
         "32767,-32768,32768,-32769,32767.5,8",
         "iiiiii",
         {{32767, 0},
          {-32768, 0},
          {0, kErrOverflow},
          {0, kErrOverflow},
          {0, kErrOverflow},
          {8, 0}}},
        {"real bounds",
         "1.7976931348623157e308,1e309,1D-400,9",
         "rrrr",
         {{1.7976931348623157e308, 0}, {0, kErrOverflow}, {0, 0}, {9, 0}}},
        {"huge exponent into an integer",
         "1e99999999999999999999,4",
         "ii",
         {{0, kErrOverflow}, {4, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing keeps each case's report list to its own errors, so back() always names this
        // case's latest one.
        script::clear_errors();
        auto got = read_fields(c.text, c.kinds);
        // ASSERT ends the loop before the index below could run past either vector.
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].value, c.want[i].value) << "field " << i;
            EXPECT_EQ(got[i].error, c.want[i].error) << "field " << i;
        }
    }
}

// from_chars parses just the first 17 significant digits with a matching exponent. This gives the
// double the reader must produce when it cuts the rest: 1234567890123456789 becomes
// 12345678901234567e2.
TEST_F(ReaderTest, OnlySeventeenSignificantDigitsCount) {
    // The digits after the 17th are dropped, not rounded.
    auto got = read_fields("1234567890123456789\r\n0.000123456789012345678999", "rr");
    double want1, want2;
    std::string a = "12345678901234567e2", b = "12345678901234567e-20";
    std::from_chars(a.data(), a.data() + a.size(), want1);
    std::from_chars(b.data(), b.data() + b.size(), want2);
    EXPECT_EQ(got[0].value, want1);
    EXPECT_EQ(got[1].value, want2);
}

// The answer callback records i and r at the moment each error is reported. At the overflow, i is
// already 0 while r is still 99. At past-end, r is already 0. The read on the closed channel
// stores 0 again before its report.
TEST_F(ReaderTest, FailedReadStoresZeroBeforeTheReport) {
    write_file("short.dat", "32768");
    int16_t i = 99;
    double r = 99;
    std::vector<double> seen;
    script::set_error_answer([&](const script::ErrorReport&) {
        seen.push_back(i);
        seen.push_back(r);
        return true;
    });
    rt_open_input(1, "short.dat");
    rt_input(1, i);  // overflow
    rt_input(1, r);  // past end
    rt_close(1);
    rt_input(1, r);  // not open
    // Reading channel 1 after its close reports kErrBadFileNumber.
    EXPECT_EQ(error_numbers(), (std::vector<int>{kErrOverflow, kErrPastEnd, kErrBadFileNumber}));
    EXPECT_EQ(seen, (std::vector<double>{0, 99, 0, 0, 0, 0}));
}

// The reals and then the integers are written to one file and read back in the same order. Every
// value but 1/3 must come back bit for bit, and no error may be reported.
TEST_F(ReaderTest, WrittenValuesReadBackExactly) {
    const double reals[] = {1620, 45.7, 0.1, 1.0 / 3, 1e15, 1e16, -0.25, 99999, 1234.125, 1.5e-20};
    const int16_t ints[] = {0, -1, 32767, -32768, 12};
    rt_open_output(1, "round.dat");
    for (double v : reals) rt_write(1, v);
    for (int16_t v : ints) rt_write(1, v);
    rt_close(1);
    rt_open_input(1, "round.dat");
    for (double v : reals) {
        double got;
        rt_input(1, got);
        // 1/3 has 17 significant digits; the 16 written come back as their own nearest real.
        if (v == 1.0 / 3)
            EXPECT_EQ(got, 0.3333333333333333);
        else
            EXPECT_EQ(got, v);
    }
    for (int16_t v : ints) {
        int16_t got;
        rt_input(1, got);
        EXPECT_EQ(got, v);
    }
    EXPECT_TRUE(script::errors().empty());
}
