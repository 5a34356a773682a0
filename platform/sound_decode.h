// Decoding of sound files (MP3, Ogg Vorbis) to 16-bit samples, and rate conversion: a whole
// file at once, or a piece at a time as a stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// A sound file decoded and converted a piece at a time: the frames it gives, read in pieces of
// any size, are those of the whole decode converted in one go. Looping, the start follows the
// end through the same converter, so the join has neither a gap nor a restart.
class RtSoundStream {
public:
    RtSoundStream();
    ~RtSoundStream();
    RtSoundStream(const RtSoundStream&) = delete;
    RtSoundStream& operator=(const RtSoundStream&) = delete;

    // Opens a file, recognised by its content, to be read at `rate` frames per second.
    // False when it is missing or not a sound.
    bool open(const std::string& path, int rate, bool loop = false);
    int channels() const;  // 1 or 2 once open
    // Fills `out` with up to `frames` frames; fewer only at the end of a sound that does not
    // loop, 0 once it has ended.
    size_t read(int16_t* out, size_t frames);

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
    struct Converter;
    std::unique_ptr<Converter> converter_;
    std::string path_;
    bool loop_ = false;
    bool ended_ = false;
    std::vector<int16_t> pending_;  // decoded at the file's rate, not yet handed on
    size_t pendingAt_ = 0;          // in samples

    size_t decode_more();  // refills pending_; 0 at the end
};
