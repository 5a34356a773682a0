// Numbers as text: the forms the game prints and writes into its files.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/runtime.h"

std::string rt_str_integer(int v) {
    std::string s = v < 0 ? "-" : " ";
    s += std::to_string(v < 0 ? -static_cast<long>(v) : static_cast<long>(v));
    return s;
}

namespace {

// Significant digits of |v| (no trailing zeros) and the decimal exponent of the first one.
// 16 digits, or 15 when the 16th would be a 9, so 0.9999999999999999 reads as 1.
void significant_digits(double a, std::string& digits, int& exponent) {
    char buf[64];
    // The two largest reals round to 1.797693134862316D+308, past the largest real, which no
    // longer reads back: they keep the 17 digits that do.
    const bool topmost = a >= std::nextafter(std::numeric_limits<double>::max(), 0.0);
    for (int precision : {topmost ? 16 : 15, 14}) {
        auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, precision);
        std::string_view text(buf, r.ptr - buf);  // d.ddddde+xx
        auto e = text.find('e');
        std::string_view mantissa = text.substr(0, e);
        exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
        digits.clear();
        for (char c : mantissa)
            if (c != '.') digits += c;
        if (precision == 15 && digits.size() == 16 && digits[15] == '9') continue;
        break;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

}  // namespace

std::string rt_str_double(double v) {
    if (v == 0 || std::isnan(v)) return " 0";
    std::string body;
    if (std::isinf(v)) {
        body = "1.797693134862316D+308";  // never produced by the game; keeps the form readable
    } else {
        std::string digits;
        int e = 0;
        significant_digits(std::fabs(v), digits, e);
        const int d = static_cast<int>(digits.size());
        if (e <= 15 && d - e - 1 <= 16) {
            if (e >= 0) {
                // Whole part: the first e+1 digits, padded with zeros.
                std::string whole = digits.substr(0, std::min(d, e + 1));
                whole.append(static_cast<size_t>(std::max(0, e + 1 - d)), '0');
                body = whole;
                if (d > e + 1) body.append(".").append(digits, static_cast<size_t>(e + 1));
            } else {
                // No 0 before the point: .5, .001234
                body.assign(1, '.').append(static_cast<size_t>(-e - 1), '0').append(digits);
            }
        } else {
            body = digits.substr(0, 1);
            if (d >= 2) body.append(".").append(digits, 1);
            body += e < 0 ? "D-" : "D+";
            int mag = std::abs(e);
            if (mag < 10) body += '0';
            body += std::to_string(mag);
        }
    }
    body.insert(body.begin(), v < 0 ? '-' : ' ');
    return body;
}

std::string rt_ltrim(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return std::string(text.substr(i));
}

std::string rt_native_path(std::string_view name) {
    std::string path(name);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}
