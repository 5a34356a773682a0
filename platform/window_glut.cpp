// The window backend: one fixed 800x600 freeglut window drawn with OpenGL 1.1.
// The main thread owns the window and every GL/GLUT call; the game runs on its own thread and
// hands frames, the caption and error reports over under one mutex.
// Only what changed reaches the window: each page copy hands over the rectangle that differs
// from the frame before (the copy itself finds it), the window uploads that part into a texture
// kept for the page and, where the GL can copy part of the back buffer to the window, redraws only
// that part. A page that stays the same costs the window nothing.
#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glx.h>
#include <dlfcn.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/runtime.h"
#include "platform/window.h"

namespace {

constexpr int kTickMs = 8;
constexpr int kIdleMs = 100;  // the longest sleep of the window thread with nothing to do
constexpr size_t kPagePixels = size_t(kScreenW) * kScreenH;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kInk = 0xFF000000u;

// The error report box, in page coordinates.
struct Box {
    int x1, y1, x2, y2;
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
constexpr Box kReportBox{160, 200, 639, 389};
constexpr Box kYesButton{290, 344, 369, 371};
constexpr Box kNoButton{430, 344, 509, 371};

[[noreturn]] void end_now(int code) {
    // No destructors: the game thread may still be running.
    std::fflush(nullptr);
    _exit(code);
}

// A rectangle of page pixels, corners included; empty until something is added.
struct Region {
    int x1 = kScreenW, y1 = kScreenH, x2 = -1, y2 = -1;
    bool empty() const { return x2 < x1; }
    void add(int ax1, int ay1, int ax2, int ay2) {
        x1 = std::min(x1, ax1);
        y1 = std::min(y1, ay1);
        x2 = std::max(x2, ax2);
        y2 = std::max(y2, ay2);
    }
    void add(const Region& r) {
        if (!r.empty()) add(r.x1, r.y1, r.x2, r.y2);
    }
    int width() const { return x2 - x1 + 1; }
    int height() const { return y2 - y1 + 1; }
};

// Copies into `into` the pixels of `from` that differ and returns the rectangle holding them.
// Most frames repeat most of the one before: only the rows that differ are written.
Region copy_changes(const uint32_t* from, uint32_t* into) {
    Region changed;
    for (int y = 0; y < kScreenH; ++y) {
        const uint32_t* src = from + size_t(y) * kScreenW;
        uint32_t* dst = into + size_t(y) * kScreenW;
        if (std::memcmp(src, dst, kScreenW * sizeof(uint32_t)) == 0) continue;
        int a = 0, b = kScreenW - 1;
        while (src[a] == dst[a]) ++a;
        while (src[b] == dst[b]) --b;
        std::memcpy(dst + a, src + a, size_t(b - a + 1) * sizeof(uint32_t));
        changed.add(a, y, b, y);
    }
    return changed;
}

// Everything shared between the game thread and the window thread.
struct Shared {
    std::mutex m;
    std::condition_variable answered;
    std::vector<uint32_t> latest = std::vector<uint32_t>(kPagePixels, kBlack);  // newest frame
    Region untaken;  // the part of `latest` the window has not taken yet
    std::string caption;
    bool captionNew = false;
    // The error report: asked by the game thread, answered on the window thread.
    bool reportAsked = false;
    int reportNumber = 0;
    std::string reportMessage, reportLine;
    int reportAnswer = -1;  // -1 open, 0 no, 1 yes
};

Shared& shared() {
    static Shared* s = new Shared;  // never destroyed: threads outlive static destruction
    return *s;
}

std::atomic<bool> gWaitingForKey{false};

// Wakes the window thread when the game thread hands something over, so a window with nothing
// new sleeps; -1 where it cannot be made, and the window then looks every few milliseconds.
int gWakeFd = -1;

void wake_window() {
    const uint64_t one = 1;
    // A counter that cannot grow still wakes the window: a failed write loses nothing.
    if (gWakeFd >= 0 && write(gWakeFd, &one, sizeof one) < 0) return;
}

// Back to zero, so the next poll sleeps until the next hand-over.
void clear_wake() {
    uint64_t count = 0;
    if (read(gWakeFd, &count, sizeof count) < 0) return;  // already zero
}

// ---- window thread state ------------------------------------------------------------------
std::vector<uint32_t> gShown(kPagePixels, kBlack);  // the frame the window draws
int gForcedResizes = 0;
int gWindowW = kScreenW, gWindowH = kScreenH;

// The page lives in a texture (power-of-two sides, which every OpenGL takes); without one the
// whole frame is drawn with glDrawPixels as a fallback.
constexpr int kTextureSide = 1024;
GLuint gTexture = 0;

// Copies part of the back buffer to the window; null when the GL cannot, and every change then
// redraws the whole window.
using CopySubBufferFn = void (*)(Display*, GLXDrawable, int, int, int, int);
CopySubBufferFn gCopySubBuffer = nullptr;
Display* gDisplay = nullptr;
GLXDrawable gDrawable = 0;
// With software GL, copying part of the back buffer is itself a put of an image to the window,
// followed by a wait for the X server. The window thread then puts the changed part of the
// page itself, on the same connection (so in order with what GL draws), without the wait, and
// brings the texture up to date only when the whole window is drawn.
struct DirectPut {
    decltype(&XPutImage) put = nullptr;
    decltype(&XFlush) flush = nullptr;
    GC gc = nullptr;
    XImage* image = nullptr;  // describes gShown
} gDirect;
Region gStale;        // what changed in gShown since the texture last took it
bool gDrawn = false;  // the window has been drawn whole once
int gPointerX = 0, gPointerY = 0;
bool gButton1 = false, gButton2 = false;

struct ReportView {
    bool visible = false;
    std::string title, line, message;
    int pressed = 0;  // 1 yes, 2 no: the button the left press started on
} gReport;

int clamp_x(int x) { return std::clamp(x, 0, kScreenW - 1); }
int clamp_y(int y) { return std::clamp(y, 0, kScreenH - 1); }

void set_colour(uint32_t argb) {
    glColor4ub(GLubyte(argb >> 16), GLubyte(argb >> 8), GLubyte(argb), GLubyte(argb >> 24));
}

void fill_box(const Box& b, uint32_t argb) {
    set_colour(argb);
    glRecti(b.x1, b.y1, b.x2 + 1, b.y2 + 1);
}

void outline_box(const Box& b, uint32_t argb) {
    set_colour(argb);
    glRecti(b.x1, b.y1, b.x2 + 1, b.y1 + 1);
    glRecti(b.x1, b.y2, b.x2 + 1, b.y2 + 1);
    glRecti(b.x1, b.y1, b.x1 + 1, b.y2 + 1);
    glRecti(b.x2, b.y1, b.x2 + 1, b.y2 + 1);
}

// Text in the 9x15 bitmap font; `x`,`y` is the top-left of the text.
void draw_text(int x, int y, const std::string& text, uint32_t argb) {
    set_colour(argb);  // the raster colour is latched by glRasterPos
    glRasterPos2i(x, y + 12);
    glutBitmapString(GLUT_BITMAP_9_BY_15, reinterpret_cast<const unsigned char*>(text.c_str()));
}

// Long positions keep their end, which names the file and line.
std::string fit(const std::string& text, size_t maxChars) {
    if (text.size() <= maxChars) return text;
    return "..." + text.substr(text.size() - (maxChars - 3));
}

int centred_x(const Box& b, const std::string& text) {
    return (b.x1 + b.x2 + 1 - int(text.size()) * 9) / 2;
}

void draw_button(const Box& b, const std::string& label, bool pressed) {
    fill_box(b, pressed ? 0xFF9E9E9E : 0xFFDBDBDB);
    outline_box(b, 0xFF333333);
    draw_text(centred_x(b, label), b.y1 + 6, label, kInk);
}

void draw_report() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    fill_box({0, 0, kScreenW - 1, kScreenH - 1}, 0x5A000000);  // dims the game behind
    glDisable(GL_BLEND);

    const Box& b = kReportBox;
    fill_box(b, 0xFFEDEDED);
    fill_box({b.x1, b.y1, b.x2, b.y1 + 27}, 0xFF28448C);
    outline_box(b, 0xFF1A1A1A);
    const size_t maxChars = size_t(b.x2 - b.x1 - 24) / 9;
    draw_text(b.x1 + 12, b.y1 + 7, fit(gReport.title, maxChars), 0xFFFFFFFF);
    draw_text(b.x1 + 12, b.y1 + 44, fit(gReport.line, maxChars), kInk);
    draw_text(b.x1 + 12, b.y1 + 72, fit(gReport.message, maxChars), kInk);
    draw_text(b.x1 + 12, b.y1 + 108, "Continue?", kInk);
    draw_button(kYesButton, "Yes", gReport.pressed == 1);
    draw_button(kNoButton, "No", gReport.pressed == 2);
}

// The page is 0xAARRGGBB: bytes B,G,R,A in memory; rows run downward from the top-left.
void upload(const Region& r) {
    if (!gTexture || r.empty()) return;
    glBindTexture(GL_TEXTURE_2D, gTexture);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, kScreenW);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, r.x1);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, r.y1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x1, r.y1, r.width(), r.height(), GL_BGRA, GL_UNSIGNED_BYTE,
                    gShown.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

// The page pixel for pixel at the top-left: window pixel (x,y) samples texel (x,y) exactly.
void draw_page() {
    if (!gTexture) {
        glRasterPos2i(0, 0);
        glPixelZoom(1.0f, -1.0f);
        glDrawPixels(kScreenW, kScreenH, GL_BGRA, GL_UNSIGNED_BYTE, gShown.data());
        return;
    }
    constexpr float s = float(kScreenW) / kTextureSide, t = float(kScreenH) / kTextureSide;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, gTexture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2i(0, 0);
    glTexCoord2f(s, 0), glVertex2i(kScreenW, 0);
    glTexCoord2f(s, t), glVertex2i(kScreenW, kScreenH);
    glTexCoord2f(0, t), glVertex2i(0, kScreenH);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

void on_display() {
    upload(std::exchange(gStale, Region{}));
    if (gWindowW != kScreenW ||
        gWindowH != kScreenH) {  // a window manager that insists on another size
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    draw_page();
    if (gReport.visible) draw_report();
    glutSwapBuffers();
    gDrawn = true;
}

// Redraws only `r` and copies it to the window; the rest of the window keeps what it shows.
void show_part(Region r) {
    r.x2 = std::min(r.x2, gWindowW - 1);
    r.y2 = std::min(r.y2, gWindowH - 1);
    if (r.empty()) return;
    if (gDirect.image) {
        gDirect.put(gDisplay, gDrawable, gDirect.gc, gDirect.image, r.x1, r.y1, r.x1, r.y1,
                    unsigned(r.width()), unsigned(r.height()));
        gDirect.flush(gDisplay);
        return;
    }
    upload(std::exchange(gStale, Region{}));
    const int y = gWindowH - 1 - r.y2;  // GL counts rows from the bottom
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x1, y, r.width(), r.height());
    draw_page();
    glDisable(GL_SCISSOR_TEST);
    gCopySubBuffer(gDisplay, gDrawable, r.x1, y, r.width(), r.height());
}

// Only for software GL, and only where the window's pixels are the page's own: 32 bits with
// red, green and blue in the page's places.
void set_up_direct_put() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!gDisplay || !gDrawable || !renderer) return;
    if (!std::strstr(renderer, "llvmpipe") && !std::strstr(renderer, "softpipe") &&
        !std::strstr(renderer, "Software Rasterizer"))
        return;
    // Xlib comes with GLUT; looked up so the program needs no link of its own to it.
    auto look = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
    auto attributes =
        reinterpret_cast<decltype(&XGetWindowAttributes)>(look("XGetWindowAttributes"));
    auto create_image = reinterpret_cast<decltype(&XCreateImage)>(look("XCreateImage"));
    auto create_gc = reinterpret_cast<decltype(&XCreateGC)>(look("XCreateGC"));
    DirectPut d;
    d.put = reinterpret_cast<decltype(&XPutImage)>(look("XPutImage"));
    d.flush = reinterpret_cast<decltype(&XFlush)>(look("XFlush"));
    if (!attributes || !create_image || !create_gc || !d.put || !d.flush) return;
    XWindowAttributes wa{};
    if (!attributes(gDisplay, gDrawable, &wa) || !wa.visual || wa.depth < 24) return;
    const Visual& v = *wa.visual;
    if (v.red_mask != 0xFF0000 || v.green_mask != 0xFF00 || v.blue_mask != 0xFF) return;
    d.image =
        create_image(gDisplay, wa.visual, unsigned(wa.depth), ZPixmap, 0,
                     reinterpret_cast<char*>(gShown.data()), kScreenW, kScreenH, 32, kScreenW * 4);
    if (!d.image) return;
    if (d.image->bits_per_pixel != 32) return;  // never destroyed: its data is gShown
    d.image->byte_order = LSBFirst;             // the page's words as they lie in memory
    d.gc = create_gc(gDisplay, gDrawable, 0, nullptr);
    if (d.gc) gDirect = d;
}

// Makes the page texture and finds out whether part of the window can be redrawn alone.
void set_up_drawing() {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (maxSide >= kTextureSide) {
        glGenTextures(1, &gTexture);
        glBindTexture(GL_TEXTURE_2D, gTexture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSide, kTextureSide, 0, GL_BGRA,
                     GL_UNSIGNED_BYTE, nullptr);
        if (glGetError() != GL_NO_ERROR) {
            glDeleteTextures(1, &gTexture);
            gTexture = 0;
        } else {
            upload({0, 0, kScreenW - 1, kScreenH - 1});
        }
    }
    // GLX entry points come through GLUT, so the program needs no link of its own to GLX.
    auto current_display =
        reinterpret_cast<Display* (*)()>(glutGetProcAddress("glXGetCurrentDisplay"));
    auto current_drawable =
        reinterpret_cast<GLXDrawable (*)()>(glutGetProcAddress("glXGetCurrentDrawable"));
    auto extensions = reinterpret_cast<const char* (*)(Display*, int)>(
        glutGetProcAddress("glXQueryExtensionsString"));
    if (!current_display || !current_drawable || !extensions) return;
    gDisplay = current_display();
    gDrawable = current_drawable();
    if (!gTexture) return;
    const char* names =
        gDisplay && gDrawable ? extensions(gDisplay, DefaultScreen(gDisplay)) : nullptr;
    if (names && std::strstr(names, "GLX_MESA_copy_sub_buffer"))
        gCopySubBuffer =
            reinterpret_cast<CopySubBufferFn>(glutGetProcAddress("glXCopySubBufferMESA"));
    set_up_direct_put();
}

void on_reshape(int w, int h) {
    gWindowW = w;
    gWindowH = h;
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, h, 0, -1, 1);  // window pixels, origin top-left
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Not resizable: ask back for 800x600, but give up on a window manager that insists
    // (tiling), so the two never trade requests forever; the page stays at the top-left.
    if (w != kScreenW || h != kScreenH) {
        if (gForcedResizes < 3) {
            ++gForcedResizes;
            glutReshapeWindow(kScreenW, kScreenH);
        }
    } else {
        gForcedResizes = 0;
    }
}

void answer_report(bool yes) {
    gReport.visible = false;
    gReport.pressed = 0;
    gButton1 = gButton2 = false;  // releases swallowed by the box must not leave one held
    {
        Shared& s = shared();
        std::lock_guard lk(s.m);
        s.reportAnswer = yes ? 1 : 0;
    }
    shared().answered.notify_all();
    // The game sees the pointer again with no button held, not the click on the box.
    rt_mouse_push(gPointerX, gPointerY, false, false);
    glutPostRedisplay();
}

void on_mouse(int button, int state, int x, int y) {
    gPointerX = clamp_x(x);
    gPointerY = clamp_y(y);
    bool down = state == GLUT_DOWN;
    if (gReport.visible) {
        // Clicks on the report never reach the game's queue.
        if (button != GLUT_LEFT_BUTTON) return;
        if (down) {
            gReport.pressed = kYesButton.contains(gPointerX, gPointerY)  ? 1
                              : kNoButton.contains(gPointerX, gPointerY) ? 2
                                                                         : 0;
            glutPostRedisplay();
        } else {
            int pressed = std::exchange(gReport.pressed, 0);
            if (pressed == 1 && kYesButton.contains(gPointerX, gPointerY)) {
                answer_report(true);
            } else if (pressed == 2 && kNoButton.contains(gPointerX, gPointerY)) {
                answer_report(false);
            } else if (pressed) {
                glutPostRedisplay();
            }
        }
        return;
    }
    if (button == GLUT_LEFT_BUTTON) {
        gButton1 = down;
    } else if (button == GLUT_RIGHT_BUTTON) {
        gButton2 = down;
    } else {
        return;  // middle button and wheel are not part of the game
    }
    rt_mouse_push(gPointerX, gPointerY, gButton1, gButton2);
}

void on_motion(int x, int y) {
    gPointerX = clamp_x(x);
    gPointerY = clamp_y(y);
    if (!gReport.visible) rt_mouse_push(gPointerX, gPointerY, gButton1, gButton2);
}

// A release lost outside the window must not leave a button held in the game.
void release_buttons() {
    if (!gButton1 && !gButton2) return;
    gButton1 = gButton2 = false;
    if (!gReport.visible) rt_mouse_push(gPointerX, gPointerY, false, false);
}

void on_entry(int state) {
    if (state == GLUT_LEFT) release_buttons();
}

void on_window_status(int state) {
    if (state == GLUT_HIDDEN || state == GLUT_FULLY_COVERED) release_buttons();
}

void on_key_common(bool yes, bool no) {
    if (gWaitingForKey.load()) end_now(0);
    if (gReport.visible && (yes || no)) answer_report(yes);
}

void on_keyboard(unsigned char key, int, int) {
    on_key_common(key == 'y' || key == 'Y', key == 'n' || key == 'N');
}

void on_special(int, int, int) { on_key_common(false, false); }

void on_close() { end_now(0); }

// Takes what the game thread handed over and shows it. True when the whole window is to be
// redrawn (GLUT draws it on its next pass).
bool take_handover() {
    Shared& s = shared();
    bool redraw = false;
    Region changed;
    std::string caption;
    bool captionNew = false;
    {
        std::lock_guard lk(s.m);
        changed = std::exchange(s.untaken, Region{});
        for (int y = changed.y1; y <= changed.y2; ++y) {
            size_t at = size_t(y) * kScreenW + size_t(changed.x1);
            std::memcpy(&gShown[at], &s.latest[at], size_t(changed.width()) * sizeof(uint32_t));
        }
        if (s.captionNew) {
            caption = s.caption;
            s.captionNew = false;
            captionNew = true;
        }
        if (s.reportAsked && s.reportAnswer < 0 && !gReport.visible) {
            gReport.visible = true;
            gReport.pressed = 0;
            gReport.title = "Unhandled Error #" + std::to_string(s.reportNumber);
            gReport.line = "Line: " + s.reportLine;
            gReport.message = s.reportMessage;
            redraw = true;
        }
    }
    if (captionNew) glutSetWindowTitle(caption.c_str());
    gStale.add(changed);
    // The report lies over the page, so a change under it redraws the whole window.
    const bool partsAlone = gDirect.image || gCopySubBuffer;
    if (!changed.empty() && (gReport.visible || !partsAlone || !gDrawn)) redraw = true;
    if (redraw)
        glutPostRedisplay();
    else if (!changed.empty())
        show_part(changed);
    return redraw;
}

void on_tick(int) {
    glutTimerFunc(kTickMs, on_tick, 0);
    take_handover();
}

// GLUT's own loop, but sleeping until either the X server or the game thread has something,
// instead of waking on a timer. Needs the X connection and the wake-up descriptor; without
// them the window looks for frames every few milliseconds.
[[noreturn]] void run_loop() {
    // Xlib comes with GLUT; looked up here so the program needs no link of its own to it.
    using PendingFn = int (*)(Display*);
    auto pending = reinterpret_cast<PendingFn>(dlsym(RTLD_DEFAULT, "XPending"));
    if (!pending || !gDisplay || gWakeFd < 0) {
        glutTimerFunc(kTickMs, on_tick, 0);
        glutMainLoop();
        end_now(0);
    }
    pollfd fds[2] = {{ConnectionNumber(gDisplay), POLLIN, 0}, {gWakeFd, POLLIN, 0}};
    bool glutTurn = true;
    for (;;) {
        if (glutTurn) glutMainLoopEvent();
        glutTurn = true;
        if (take_handover()) continue;  // GLUT redraws on its next pass
        // XPending also sends what is still buffered and reads events already on the socket;
        // events queued inside Xlib would not wake poll.
        if (pending(gDisplay) > 0) continue;
        // GLUT may keep work of its own for its next pass (a size it asked for): the sleep is
        // bounded so that work never waits long.
        if (poll(fds, 2, kIdleMs) < 0 && errno != EINTR) {
            glutTimerFunc(kTickMs, on_tick, 0);
            glutMainLoop();
            end_now(0);
        }
        if (fds[1].revents & POLLIN) {
            clear_wake();
            // Woken by a frame alone: GLUT has nothing new, and its pass would only ask the
            // X connection again what the pending check above has just answered.
            glutTurn = fds[0].revents != 0;
        }
    }
}

class GlutBackend final : public RtBackend {
public:
    std::string program_folder() override { return rt_exe_folder(); }
    double clock() override { return rt_wall_clock(); }

    // The pause spins the last millisecond on the clock itself, so it ends on time.
    void idle(double seconds) override {
        if (seconds > 0.001)
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds - 0.001));
    }

    void before_copy() override {
        using Clock = std::chrono::steady_clock;
        constexpr auto kPeriod = std::chrono::nanoseconds(1'000'000'000 / 120);
        auto now = Clock::now();
        auto due = lastCopy_ + kPeriod;
        if (now < due) {
            std::this_thread::sleep_until(due);
            lastCopy_ = due;  // keeps 120 a second on average despite late wake-ups
        } else {
            lastCopy_ = now;
        }
    }

    // The page copy has found what changed: only that part is taken over.
    void present_part(const uint32_t* shown, int x1, int y1, int x2, int y2) override {
        if (x2 < x1 || y2 < y1) return;  // a frame equal to the one before hands nothing over
        Shared& s = shared();
        std::lock_guard lk(s.m);
        const size_t width = size_t(x2 - x1 + 1);
        for (int y = y1; y <= y2; ++y) {
            const size_t at = size_t(y) * kScreenW + size_t(x1);
            std::memcpy(&s.latest[at], shown + at, width * sizeof(uint32_t));
        }
        const bool wasTaken = s.untaken.empty();
        s.untaken.add(x1, y1, x2, y2);
        if (wasTaken) wake_window();
    }

    // A shown page written outside a page copy: compared whole with the frame before.
    void present(const uint32_t* shown) override {
        Shared& s = shared();
        std::lock_guard lk(s.m);
        Region changed = copy_changes(shown, s.latest.data());
        if (changed.empty()) return;
        const bool wasTaken = s.untaken.empty();
        s.untaken.add(changed.x1, changed.y1, changed.x2, changed.y2);
        if (wasTaken) wake_window();
    }

    void set_caption(std::string_view caption) override {
        Shared& s = shared();
        std::lock_guard lk(s.m);
        s.caption = std::string(caption);
        s.captionNew = true;
        wake_window();
    }

    bool ask_error(int number, std::string_view message, std::string_view line) override {
        Shared& s = shared();
        std::unique_lock lk(s.m);
        s.reportNumber = number;
        s.reportMessage = std::string(message);
        s.reportLine = std::string(line);
        s.reportAnswer = -1;
        s.reportAsked = true;
        wake_window();
        s.answered.wait(lk, [&] { return s.reportAnswer >= 0; });
        s.reportAsked = false;
        bool yes = s.reportAnswer == 1;
        std::fprintf(stderr, "Continue? %s\n", yes ? "Yes" : "No");
        return yes;
    }

    [[noreturn]] void end_program() override {
        if (const uint32_t* shown = rt_shown_page()) present(shown);
        gWaitingForKey.store(true);
        for (;;) pause();  // the window thread ends the process at the next key
    }

private:
    std::chrono::steady_clock::time_point lastCopy_{};
};

}  // namespace

void rt_run_window(void (*game)()) {
    auto* backend = new GlutBackend;  // lives until the process ends
    rt_install_backend(backend);
    rt_sound_open_early();  // in the background: the ending's first note need not wait for it

    // Software GL (llvmpipe) wakes a rasterizer thread per core for every draw; for the small
    // parts the window redraws up to 120 times a second that costs far more than drawing them
    // on this thread. A setting of the user's own wins.
    setenv("LP_NUM_THREADS", "0", 0);

    // The game takes no command line; GLUT gets only a program name.
    char name[] = "tolvaranth";
    char* argv[] = {name, nullptr};
    int argc = 1;
    glutInit(&argc, argv);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutInitWindowSize(kScreenW, kScreenH);
    glutCreateWindow("Tolvaranth");
    glDisable(GL_DITHER);
    glDisable(GL_DEPTH_TEST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    set_up_drawing();
    glutDisplayFunc(on_display);
    glutReshapeFunc(on_reshape);
    glutMouseFunc(on_mouse);
    glutMotionFunc(on_motion);
    glutPassiveMotionFunc(on_motion);
    glutEntryFunc(on_entry);
    glutWindowStatusFunc(on_window_status);
    glutKeyboardFunc(on_keyboard);
    glutSpecialFunc(on_special);
    glutCloseFunc(on_close);
    gWakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);

    std::thread([game] {
        game();
        end_now(0);
    }).detach();

    run_loop();
}
