// The game runtime: the only door from the game to the machine.
// Two 800x600 pages of 32-bit pixels (0xAARRGGBB), pictures loaded from PNG, an 8x16 text
// font, a queue of mouse messages, the clock and the random generator, sequential text files
// of numbers, sound, and the end of the program. A failing operation raises the runtime's
// error report (rt_error) at the call; the caller's position is passed along as "Line:".
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

using RtLoc = std::source_location;

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

// ---- error report -------------------------------------------------------------------------
enum RtErrorNumber : int {
    kErrOverflow = 6,
    kErrSubscript = 9,       // "Subscript out of range"
    kErrBadFileNumber = 52,  // "Bad file name or number"
    kErrFileNotFound = 53,
    kErrPastEnd = 62,     // "Input past end of file"
    kErrFileAccess = 75,  // "Path/File access error"
    kErrPathNotFound = 76,
    kErrInvalidHandle = 258,
};
const char* rt_error_message(int number);
// Shows "Unhandled Error #n", "Line:", the message and "Continue?". Returns when the user
// answers yes; answering no ends the program with a failure code.
void rt_error(int number, RtLoc where = RtLoc::current());
// The game cannot go on: writes `why` to stderr and ends the program with a failure code.
[[noreturn]] void rt_fail(std::string_view why);

// ---- start-up -----------------------------------------------------------------------------
void rt_enter_program_folder();  // the folder of the program file becomes the current folder
// Changes the working folder to a game name such as ".\Tolvaranth" ('\' maps to '/').
void rt_chdir(std::string_view name, RtLoc where = RtLoc::current());
void rt_set_caption(std::string_view caption);

// ---- clock and chance ---------------------------------------------------------------------
double rt_timer();  // seconds since local midnight, in 1 ms steps
// Lets the machine rest for about `seconds` while a pause waits; the pause still reads the
// clock to decide when it ends (a scripted run advances its virtual clock instead).
void rt_idle(double seconds);
void rt_randomize();             // reseeds the generator from rt_timer()
void rt_randomize(double seed);  // reseeds it from a given value
double rt_rnd();                 // uniform in [0, 1), never 1

// ---- screen -------------------------------------------------------------------------------
int32_t rt_screen_create();   // the 800x600 screen, both pages black: page 0 shown, page 1 drawn
void rt_screen_copy();        // copies the drawing page onto the shown page (paced, <= 120/s)
uint32_t* rt_drawing_page();  // kScreenW*kScreenH pixels, row-major

// ---- pictures -----------------------------------------------------------------------------
// Loads a picture by its exact game name (format told by content). Returns a handle >= 1, or
// -1 when it cannot be loaded; a failed load reports nothing.
int32_t rt_load_image(std::string_view name);
// Copies the source rectangle from (0,0) to the source's last column and row (lastX,lastY),
// both included, to (x,y) on the drawing page, clipped to the page and to the picture,
// blended by the picture's alpha. Handle 0 draws nothing; handle -1 (a failed load) reports
// "Invalid handle".
void rt_put_image(int x, int y, int32_t pic, int lastX, int lastY, RtLoc where = RtLoc::current());
// Fills (x1,y1)-(x2,y2), corners included (in either order), clipped to the page: alpha
// 255 replaces, lower alpha blends, alpha 0 changes nothing.
void rt_fill_rect(int x1, int y1, int x2, int y2, uint32_t argb);
int rt_image_width(int32_t pic);  // 0 for a handle that holds no picture
int rt_image_height(int32_t pic);

// ---- text ---------------------------------------------------------------------------------
void rt_set_color(uint32_t argb);  // lasting: serves every later print
uint32_t rt_make_color_rgb(int r, int g, int b);
uint32_t rt_make_color_rgba(int r, int g, int b, int a);
// Draws text with its top-left at (x,y), glyph i at x + 8i, glyph pixels only, clipped at
// the page edges. Bytes are Latin-1 characters.
void rt_print_string(int x, int y, std::string_view text);

// ---- mouse --------------------------------------------------------------------------------
// Takes the next pending mouse message; false when none is pending (the state then stays that
// of the last message taken). Positions are (0,0) until the first message, within the screen.
bool rt_mouse_take();
int rt_mouse_x();
int rt_mouse_y();
bool rt_mouse_button(int button);  // 1 left, 2 right: held in the message taken

// ---- numbers as text ----------------------------------------------------------------------
std::string rt_str_integer(int v);    // 5 -> " 5", -12 -> "-12"
std::string rt_str_double(double v);  // 0.5 -> " .5", 1e16 -> " 1D+16"
std::string rt_ltrim(std::string_view text);

// ---- files --------------------------------------------------------------------------------
// File numbers 1..15. Names are game names ('\' maps to '/', nothing else changes).
void rt_open_input(int fileNo, std::string_view name, RtLoc where = RtLoc::current());
// Writing goes to a temporary file beside the target, renamed over it on close, so a
// program that dies while writing never leaves a half-written file.
void rt_open_output(int fileNo, std::string_view name, RtLoc where = RtLoc::current());
// Closing a file that is not open is silent. A written file that could not be completed
// (disk full) keeps its old contents and reports "Path/File access error"; the result says
// whether the file closed cleanly.
bool rt_close(int fileNo, RtLoc where = RtLoc::current());
bool rt_file_open(int fileNo);  // whether the file number holds an open file
// The number reader: a failed read stores 0 before its error report.
void rt_input(int fileNo, int16_t& v, RtLoc where = RtLoc::current());
void rt_input(int fileNo, double& v, RtLoc where = RtLoc::current());
// One value per line, its text without the leading blank, ended by CR LF.
void rt_write(int fileNo, int16_t v, RtLoc where = RtLoc::current());
void rt_write(int fileNo, double v, RtLoc where = RtLoc::current());
std::string rt_native_path(std::string_view name);  // '\' -> '/'
// Folders and files by game name, asked quietly (none of these raises an error report).
bool rt_make_folder(std::string_view name);       // true when a folder by that name exists after
bool rt_file_exists(std::string_view name);       // anything by that name, a broken link too
bool rt_folder_writable(std::string_view name);   // a folder that new files can be made in
std::string rt_full_path(std::string_view name);  // from the root, for telling files apart

// ---- sound --------------------------------------------------------------------------------
// Opens a sound file (MP3 or Ogg Vorbis); -1 when it cannot be opened or there is no device.
int rt_sound_load(std::string_view name);
void rt_sound_play(int sound);  // plays once from its start; -1 plays nothing

// ---- end ----------------------------------------------------------------------------------
// Closes every file, writes "Press any key to continue" on the last text row of the shown
// page and ends the process at the next key press.
[[noreturn]] void rt_end();
