// Sound file decoding: Ogg Vorbis through stb_vorbis, MP3 through libmpg123, both to 16-bit
// samples; rate conversion through libsamplerate's linear converter.
#include "platform/sound_decode.h"

#include <mpg123.h>
#include <samplerate.h>
#include <stb/stb_vorbis.h>  // the implementation is compiled here
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Regular files only: a folder given as a sound must be refused, not read.
bool read_file(const std::string& path, std::vector<unsigned char>& data) {
    struct stat st{};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::unique_ptr<FILE, decltype(&std::fclose)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return false;
    data.resize(size_t(st.st_size));
    size_t got = std::fread(data.data(), 1, data.size(), f.get());
    data.resize(got);
    return !std::ferror(f.get());
}

// OpenAL plays 16-bit mono or stereo only: more channels are mixed down to mono.
void keep_playable(std::vector<int16_t>& samples, int& channels) {
    if (channels <= 2) return;
    size_t frames = samples.size() / size_t(channels);
    for (size_t f = 0; f < frames; ++f) {
        long sum = 0;
        for (int c = 0; c < channels; ++c) sum += samples[f * size_t(channels) + size_t(c)];
        samples[f] = int16_t(sum / channels);
    }
    samples.resize(frames);
    channels = 1;
}

bool decode_vorbis(const std::vector<unsigned char>& data, RtDecodedSound& out) {
    int channels = 0, rate = 0;
    short* output = nullptr;
    int frames = stb_vorbis_decode_memory(data.data(), int(data.size()), &channels, &rate, &output);
    std::unique_ptr<short, decltype(&std::free)> owned(output, &std::free);
    if (frames <= 0 || channels <= 0 || rate <= 0 || !output) return false;
    out.samples.assign(output, output + size_t(frames) * size_t(channels));
    out.channels = channels;
    out.rate = rate;
    keep_playable(out.samples, out.channels);
    return true;
}

bool decode_mp3(const std::string& path, RtDecodedSound& out) {
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> mh(mpg123_new(nullptr, &err),
                                                               &mpg123_delete);
    if (!mh) return false;
    mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Always 16-bit signed samples, at whatever rate and channel count the file has.
    mpg123_format_none(mh.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(mh.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(mh.get(), path.c_str()) != MPG123_OK) return false;

    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(mh.get(), &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
        channels <= 0) {
        mpg123_close(mh.get());
        return false;
    }
    std::vector<int16_t> samples;
    std::vector<unsigned char> chunk(65536);
    for (;;) {
        size_t done = 0;
        int r = mpg123_read(mh.get(), chunk.data(), chunk.size(), &done);
        size_t old = samples.size();
        samples.resize(old + done / sizeof(int16_t));
        std::memcpy(samples.data() + old, chunk.data(), done / sizeof(int16_t) * sizeof(int16_t));
        if (r == MPG123_OK || r == MPG123_NEW_FORMAT) continue;
        break;  // MPG123_DONE, or a broken stream: keep what decoded
    }
    mpg123_close(mh.get());
    samples.resize(samples.size() / size_t(channels) * size_t(channels));
    if (samples.empty()) return false;
    out.samples = std::move(samples);
    out.channels = channels;
    out.rate = int(rate);
    keep_playable(out.samples, out.channels);
    return true;
}

}  // namespace

bool rt_decode_sound_file(const std::string& path, RtDecodedSound& out) {
    std::vector<unsigned char> data;
    if (!read_file(path, data) || data.size() < 4) return false;
    if (std::memcmp(data.data(), "OggS", 4) == 0) return decode_vorbis(data, out);
    return decode_mp3(path, out);
}

bool rt_resample_sound(RtDecodedSound& sound, int rate) {
    if (rate <= 0 || sound.rate <= 0 || sound.channels <= 0) return false;
    if (sound.rate == rate || sound.samples.empty()) {
        sound.rate = rate;
        return true;
    }
    const int ch = sound.channels;
    const long frames = long(sound.samples.size() / size_t(ch));
    const double ratio = double(rate) / double(sound.rate);
    std::vector<float> in(sound.samples.size());
    src_short_to_float_array(sound.samples.data(), in.data(), int(in.size()));
    const long outFrames = long(std::ceil(double(frames) * ratio)) + 1;
    std::vector<float> out(size_t(outFrames) * size_t(ch));

    SRC_DATA d{};
    d.data_in = in.data();
    d.input_frames = frames;
    d.data_out = out.data();
    d.output_frames = outFrames;
    d.src_ratio = ratio;
    if (src_simple(&d, SRC_LINEAR, ch) != 0) return false;

    sound.samples.resize(size_t(d.output_frames_gen) * size_t(ch));
    src_float_to_short_array(out.data(), sound.samples.data(), int(sound.samples.size()));
    sound.rate = rate;
    return true;
}
