// Sequential text files of numbers under file numbers 1..15.
// Reading takes the whole file at open; writing goes to "<name>.tmp" beside the target and
// is renamed over it on close, so a run that dies while saving leaves the old file whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/internal.h"
#include "platform/runtime.h"

namespace {

constexpr int kMaxFiles = 15;

struct FileSlot {
    enum Mode { kClosed, kInput, kOutput } mode = kClosed;
    // input
    std::string data;
    size_t pos = 0;
    // output
    int fd = -1;
    std::string target, temp, pending;
    bool failed = false;
};

std::array<FileSlot, kMaxFiles + 1> g_files;

FileSlot* slot(int fileNo) {
    if (fileNo < 1 || fileNo > kMaxFiles) return nullptr;
    return &g_files[fileNo];
}

bool is_dir(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string parent_of(const std::string& path) {
    auto cut = path.find_last_of('/');
    if (cut == std::string::npos) return ".";
    if (cut == 0) return "/";
    return path.substr(0, cut);
}

// The error for a path that cannot be opened: the file is missing from an existing folder,
// the folder itself is missing, or the file is there but not usable.
int missing_error(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return kErrFileAccess;
    if (errno == ENOTDIR) return kErrPathNotFound;
    return is_dir(parent_of(path)) ? kErrFileNotFound : kErrPathNotFound;
}

bool write_all(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Ends a file; an output file replaces its target only when every byte reached the disk.
bool finish(FileSlot& f) {
    bool ok = true;
    if (f.mode == FileSlot::kOutput) {
        ok = !f.failed && write_all(f.fd, f.pending.data(), f.pending.size());
        ok = ::fsync(f.fd) == 0 && ok;
        ok = ::close(f.fd) == 0 && ok;
        if (ok) ok = ::rename(f.temp.c_str(), f.target.c_str()) == 0;
        if (ok) {
            int dir = ::open(parent_of(f.target).c_str(), O_RDONLY | O_DIRECTORY);
            if (dir >= 0) {
                ::fsync(dir);
                ::close(dir);
            }
        } else {
            ::unlink(f.temp.c_str());
        }
    }
    f = FileSlot{};
    return ok;
}

// ---- the number reader --------------------------------------------------------------------

class Reader {
public:
    explicit Reader(FileSlot& f) : f_(f) {}

    // The next item: false at the end of the file (nothing read); otherwise `value` holds
    // the number (0 for an item without digits) and `overflow` says it had no 64-bit value.
    bool next(double& value, bool& overflow) {
        value = 0;
        overflow = false;
        skip_blanks();
        if (at_end()) return false;
        if (!number(value, overflow)) value = 0;  // an item without digits reads as 0
        end_item();
        return true;
    }

private:
    FileSlot& f_;

    bool at_end() const { return f_.pos >= f_.data.size() || f_.data[f_.pos] == '\x1a'; }
    char peek(size_t ahead = 0) const {
        size_t p = f_.pos + ahead;
        if (p >= f_.data.size() || f_.data[p] == '\x1a') return '\0';
        return f_.data[p];
    }
    static bool blank(char c) { return c == ' ' || c == '\t'; }
    static bool line_end(char c) { return c == '\r' || c == '\n'; }
    static bool digit(char c) { return c >= '0' && c <= '9'; }

    void skip_blanks() {
        while (!at_end() && blank(peek())) ++f_.pos;
    }

    // CR, LF, CR LF and LF CR each count as one line end.
    void take_line_end() {
        char c = peek();
        ++f_.pos;
        char n = peek();
        if (line_end(n) && n != c) ++f_.pos;
    }

    // What follows a number (or an item without one) up to the start of the next item.
    void end_item() {
        while (!at_end() && !blank(peek()) && !line_end(peek()) && peek() != ',') ++f_.pos;
        skip_blanks();
        if (at_end()) return;
        if (peek() == ',') {
            ++f_.pos;
        } else if (line_end(peek())) {
            take_line_end();
        }
        // anything else begins the next item
    }

    bool number(double& value, bool& overflow) {
        bool negative = false;
        if (peek() == '+' || peek() == '-') {
            negative = peek() == '-';
            ++f_.pos;
        }
        bool any;
        if (peek() == '&' &&
            (peek(1) == 'H' || peek(1) == 'h' || peek(1) == 'O' || peek(1) == 'o')) {
            int base = (peek(1) == 'H' || peek(1) == 'h') ? 16 : 8;
            f_.pos += 2;
            any = radix(base, value);
        } else {
            any = decimal(value);
        }
        if (std::isinf(value)) {
            overflow = true;
            value = 0;
        }
        if (negative) value = -value;
        return any;
    }

    bool radix(int base, double& value) {
        bool any = false;
        for (;;) {
            char c = peek();
            int d = digit(c)                 ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : 99;
            if (d >= base) break;
            value = value * base + d;
            any = true;
            ++f_.pos;
        }
        return any;
    }

    // Digits, an optional point with digits, and an optional exponent (E or D). Only the
    // first 17 significant digits count; the rest only move the point.
    bool decimal(double& value) {
        std::string sig;
        long long exp10 = 0;
        bool any = false;
        while (digit(peek())) {
            char c = peek();
            any = true;
            if (sig.empty() && c == '0') {
            } else if (sig.size() < 17) {
                sig += c;
            } else {
                ++exp10;
            }
            ++f_.pos;
        }
        if (peek() == '.') {
            ++f_.pos;
            while (digit(peek())) {
                char c = peek();
                any = true;
                if (sig.empty() && c == '0') {
                    --exp10;
                } else if (sig.size() < 17) {
                    sig += c;
                    --exp10;
                }
                ++f_.pos;
            }
        }
        if (!any) return false;
        char e = peek();
        if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
            size_t k = 1;
            bool eneg = false;
            if (peek(k) == '+' || peek(k) == '-') {
                eneg = peek(k) == '-';
                ++k;
            }
            if (digit(peek(k))) {
                f_.pos += k;
                long long ev = 0;
                while (digit(peek())) {
                    if (ev < 1'000'000) ev = ev * 10 + (peek() - '0');
                    ++f_.pos;
                }
                exp10 += eneg ? -ev : ev;
            }
        }
        if (sig.empty()) {
            value = 0;
            return true;
        }
        if (exp10 + static_cast<long long>(sig.size()) > 400) {
            value = std::numeric_limits<double>::infinity();
            return true;
        }
        if (exp10 + static_cast<long long>(sig.size()) < -400) {
            value = 0;
            return true;
        }
        std::string text = sig + "e" + std::to_string(exp10);
        auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        if (r.ec == std::errc::result_out_of_range) {
            // Out of range either way: far too large overflows, far too small is 0.
            value = exp10 > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
        return true;
    }
};

// Reads one item for a field. A failed read stores 0 in the field before its report.
template <class Field>
bool read_item(int fileNo, double& value, bool& overflow, Field& field, const RtLoc& where) {
    FileSlot* f = slot(fileNo);
    int error = 0;
    if (!f || f->mode != FileSlot::kInput)
        error = kErrBadFileNumber;
    else if (!Reader(*f).next(value, overflow))
        error = kErrPastEnd;
    if (error == 0) return true;
    field = 0;
    rt_error(error, where);
    return false;
}

void write_text(int fileNo, const std::string& text, const RtLoc& where) {
    FileSlot* f = slot(fileNo);
    if (!f || f->mode != FileSlot::kOutput) {
        rt_error(kErrBadFileNumber, where);
        return;
    }
    f->pending += text;
    f->pending += "\r\n";
    if (f->pending.size() >= 1 << 16) {
        if (!write_all(f->fd, f->pending.data(), f->pending.size())) f->failed = true;
        f->pending.clear();
    }
}

// The slot a file is about to open in, with whatever it held closed; null (reported) for a
// bad number or an empty name.
FileSlot* fresh_slot(int fileNo, std::string_view name, const RtLoc& where) {
    FileSlot* f = slot(fileNo);
    if (!f || name.empty()) {
        rt_error(kErrBadFileNumber, where);
        return nullptr;
    }
    finish(*f);
    return f;
}

}  // namespace

void rt_open_input(int fileNo, std::string_view name, RtLoc where) {
    FileSlot* f = fresh_slot(fileNo, name, where);
    if (!f) return;
    std::string path = rt_native_path(name);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int err = fd < 0 ? missing_error(path) : kErrFileAccess;
        if (fd >= 0) ::close(fd);
        rt_error(err, where);
        return;
    }
    std::string data;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            rt_error(kErrFileAccess, where);
            return;
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    f->mode = FileSlot::kInput;
    f->data = std::move(data);
    f->pos = 0;
}

void rt_open_output(int fileNo, std::string_view name, RtLoc where) {
    FileSlot* f = fresh_slot(fileNo, name, where);
    if (!f) return;
    std::string path = rt_native_path(name);
    if (!is_dir(parent_of(path))) {
        rt_error(missing_error(path), where);
        return;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 &&
        (!S_ISREG(st.st_mode) || ::access(path.c_str(), W_OK) != 0)) {
        rt_error(kErrFileAccess, where);
        return;
    }
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        rt_error(kErrFileAccess, where);
        return;
    }
    f->mode = FileSlot::kOutput;
    f->fd = fd;
    f->target = path;
    f->temp = temp;
}

bool rt_close(int fileNo, RtLoc where) {
    FileSlot* f = slot(fileNo);
    if (!f || f->mode == FileSlot::kClosed) return true;
    if (finish(*f)) return true;
    rt_error(kErrFileAccess, where);
    return false;
}

bool rt_file_open(int fileNo) {
    FileSlot* f = slot(fileNo);
    return f && f->mode != FileSlot::kClosed;
}

void rt_input(int fileNo, int16_t& v, RtLoc where) {
    double value;
    bool overflow;
    if (!read_item(fileNo, value, overflow, v, where)) return;
    double rounded = std::nearbyint(value);  // ties to even in the default rounding mode
    if (overflow || rounded < -32768.0 || rounded > 32767.0) {
        v = 0;
        rt_error(kErrOverflow, where);
        return;
    }
    v = static_cast<int16_t>(rounded);
}

void rt_input(int fileNo, double& v, RtLoc where) {
    double value;
    bool overflow;
    if (!read_item(fileNo, value, overflow, v, where)) return;
    if (overflow) {
        v = 0;
        rt_error(kErrOverflow, where);
        return;
    }
    v = value;
}

void rt_write(int fileNo, int16_t v, RtLoc where) {
    write_text(fileNo, rt_ltrim(rt_str_integer(v)), where);
}
void rt_write(int fileNo, double v, RtLoc where) {
    write_text(fileNo, rt_ltrim(rt_str_double(v)), where);
}

void rt_internal::close_all_files() {
    for (int i = 1; i <= kMaxFiles; ++i) finish(g_files[i]);
}

// ---- folders --------------------------------------------------------------------------------

bool rt_make_folder(std::string_view name) {
    const std::string path = rt_native_path(name);
    ::mkdir(path.c_str(), 0777);  // an existing folder is fine
    return is_dir(path);
}

bool rt_file_exists(std::string_view name) {
    struct stat st {};
    return ::lstat(rt_native_path(name).c_str(), &st) == 0;
}

bool rt_folder_writable(std::string_view name) {
    const std::string path = rt_native_path(name);
    return is_dir(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string rt_full_path(std::string_view name) {
    std::string path = rt_native_path(name);
    if (!path.empty() && path[0] == '/') return path;
    std::string cwd(4096, '\0');
    if (::getcwd(cwd.data(), cwd.size()) == nullptr) return path;
    cwd.resize(std::char_traits<char>::length(cwd.c_str()));
    return cwd + "/" + path;
}
