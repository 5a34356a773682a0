// Decoding of sound files (MP3, Ogg Vorbis) to 16-bit samples, and rate conversion.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RtDecodedSound {
    std::vector<int16_t> samples;  // interleaved, `channels` per frame
    int channels = 0;              // 1 or 2
    int rate = 0;                  // frames per second
};

// Decodes a whole file, recognised by its content. False when it is missing or not a sound.
bool rt_decode_sound_file(const std::string& path, RtDecodedSound& out);
// Converts the sound to `rate` frames per second (linear); unchanged when it already has it.
bool rt_resample_sound(RtDecodedSound& sound, int rate);
