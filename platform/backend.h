// What the runtime core asks of the machine it runs on: a window, or a scripted test run.
// The core owns the pages, pictures, files and the mouse queue; a backend only presents,
// keeps time, asks the error question and ends the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RtBackend {
public:
    virtual ~RtBackend() = default;
    virtual std::string program_folder() = 0;         // the folder of the program file
    virtual double clock() = 0;                       // seconds since local midnight
    virtual void idle(double seconds) = 0;            // rest about this long (a pause waits)
    virtual void before_copy() = 0;                   // pacing: hold page copies to 120 a second
    virtual void present(const uint32_t* shown) = 0;  // a new shown page exists (game thread)
    // A page copy that changed only columns x1..x2 of rows y1..y2 (corners included; x2 < x1
    // when nothing changed). A backend keeping its own copy of the page takes just that part.
    virtual void present_part(const uint32_t* shown, int /*x1*/, int /*y1*/, int /*x2*/,
                              int /*y2*/) {
        present(shown);
    }
    virtual void set_caption(std::string_view caption) = 0;
    // The error report; true = continue. `line` is the position of the failing call.
    virtual bool ask_error(int number, std::string_view message, std::string_view line) = 0;
    // The end prompt is already on the shown page: wait for a key, then end the process.
    [[noreturn]] virtual void end_program() = 0;
    // The game cannot go on (an error report answered no, a step that names no next step):
    // the reason is already on stderr; the process ends with a failure code.
    [[noreturn]] virtual void fail_program(std::string_view why);
    // Whether sounds go to an audio device; a backend without one only hears of them.
    virtual bool plays_sound() { return true; }
    virtual void sound_requested(std::string_view /*what*/) {}
};

// Queues a mouse message (backends, from any thread).
void rt_mouse_push(int x, int y, bool b1, bool b2);
// The shown page, kScreenW*kScreenH pixels, for presenting and for tests.
const uint32_t* rt_shown_page();
// Opens the audio device in the background, so that the first sound need not wait for it
// (the window backend, at its start). A load that comes first waits for the opening.
void rt_sound_open_early();
// Waits until a loaded sound's first buffer is queued, and when it was asked to play, until it
// plays; true when it can play (tests, benchmark).
bool rt_sound_wait_decoded(int sound);
// Stops a sound and frees its buffers and decoder, waiting until it has (tests).
void rt_sound_stop(int sound);
// What a sound holds now (tests).
struct RtSoundStatus {
    bool playing = false;       // its source plays
    bool streaming = false;     // a decoder is open for it
    int buffers = 0;            // audio buffers it holds
    long framesQueued = 0;      // frames queued since it last started from its start
    int rate = 0;               // the output rate, frames per second
    bool devicePaused = false;  // the device mixes nothing: no sound plays
};
RtSoundStatus rt_sound_status(int sound);
// Tests: while a list is given, the samples of every buffer queued to a source are added to it,
// in order; nullptr stops.
void rt_note_sound_buffers(std::vector<int16_t>* samples);

// Installs the backend the runtime uses from now on (not owned). Without one, the runtime
// uses a plain fallback: real clock, no window, errors printed and continued.
void rt_install_backend(RtBackend* backend);
RtBackend& rt_backend();

// Tests: while a list is given, every picture put (unloaded handles included) and every string
// printed on the drawing page is added to it, in order; nullptr stops. install stops it too.
struct RtDrawCall {
    bool printed;  // a string printed, else a picture put
    int x, y;
    int32_t pic;       // the picture's handle
    int lastX, lastY;  // its source rectangle (0,0)-(lastX,lastY)
    std::string text;  // the string printed
    uint32_t colour;   // its colour
};
void rt_note_draws(std::vector<RtDrawCall>* calls);

// Tests: values rt_rnd returns next, in order, before the generator's own (each in [0, 1)).
// install and every reseed drop any still queued.
void rt_rnd_feed(std::vector<double> values);

// Seconds since local midnight from the system clock (microsecond detail), for backends
// that keep real time.
double rt_wall_clock();
// The folder of the running program file (dirname of /proc/self/exe).
std::string rt_exe_folder();
