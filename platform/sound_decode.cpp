// Sound file decoding: Ogg Vorbis through stb_vorbis, MP3 through libmpg123, both to 16-bit
// samples; rate conversion through libsamplerate's linear converter. A stream decodes a piece
// at a time and keeps the converter's state from piece to piece.
#include "platform/sound_decode.h"

#include <mpg123.h>
#include <samplerate.h>
#include <stb/stb_vorbis.h>  // the implementation is compiled here
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

bool regular_file(const std::string& path);

// Regular files only: a folder given as a sound must be refused, not read.
bool read_file(const std::string& path, std::vector<unsigned char>& data) {
    struct stat st {};
    if (!regular_file(path) || stat(path.c_str(), &st) != 0) return false;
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

struct Mp3Closer {
    void operator()(mpg123_handle* mh) const {
        mpg123_close(mh);
        mpg123_delete(mh);
    }
};
using Mp3Handle = std::unique_ptr<mpg123_handle, Mp3Closer>;

// Opens an MP3 file for 16-bit signed samples, at whatever rate and channel count it has.
Mp3Handle open_mp3(const std::string& path, long& rate, int& channels) {
    int err = MPG123_OK;
    Mp3Handle mh(mpg123_new(nullptr, &err));
    if (!mh) return nullptr;
    mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    mpg123_format_none(mh.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(mh.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(mh.get(), path.c_str()) != MPG123_OK) return nullptr;
    int encoding = 0;
    if (mpg123_getformat(mh.get(), &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
        channels <= 0)
        return nullptr;
    return mh;
}

// One read of decoded bytes; false once the stream has ended (MPG123_DONE, or a broken stream:
// what decoded before the break is kept).
bool read_mp3(mpg123_handle* mh, void* out, size_t bytes, size_t& got) {
    got = 0;
    int r = mpg123_read(mh, static_cast<unsigned char*>(out), bytes, &got);
    return r == MPG123_OK || r == MPG123_NEW_FORMAT;
}

bool decode_mp3(const std::string& path, RtDecodedSound& out) {
    long rate = 0;
    int channels = 0;
    Mp3Handle mh = open_mp3(path, rate, channels);
    if (!mh) return false;
    std::vector<int16_t> samples;
    std::vector<unsigned char> chunk(65536);
    for (bool more = true; more;) {
        size_t done = 0;
        more = read_mp3(mh.get(), chunk.data(), chunk.size(), done);
        size_t old = samples.size();
        samples.resize(old + done / sizeof(int16_t));
        std::memcpy(samples.data() + old, chunk.data(), done / sizeof(int16_t) * sizeof(int16_t));
    }
    samples.resize(samples.size() / size_t(channels) * size_t(channels));
    if (samples.empty()) return false;
    out.samples = std::move(samples);
    out.channels = channels;
    out.rate = int(rate);
    keep_playable(out.samples, out.channels);
    return true;
}

// Ogg Vorbis streams start with their page mark; anything else is tried as MP3.
bool is_ogg(const std::string& path) {
    std::unique_ptr<FILE, decltype(&std::fclose)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    char mark[4] = {};
    return f && std::fread(mark, 1, 4, f.get()) == 4 && std::memcmp(mark, "OggS", 4) == 0;
}

bool regular_file(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

constexpr size_t kPieceFrames = 4096;  // decoded at a time by a stream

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

// ---- streams ----------------------------------------------------------------------------

// One open file giving pieces of 16-bit frames at its own rate, mono or stereo.
struct RtSoundStream::Decoder {
    Mp3Handle mp3;
    stb_vorbis* vorbis = nullptr;
    int fileChannels = 0, channels = 0, rate = 0;
    bool done = false;

    ~Decoder() {
        if (vorbis) stb_vorbis_close(vorbis);
    }

    bool open(const std::string& path) {
        if (!regular_file(path)) return false;
        if (is_ogg(path)) {
            int err = 0;
            vorbis = stb_vorbis_open_filename(path.c_str(), &err, nullptr);
            if (!vorbis) return false;
            stb_vorbis_info info = stb_vorbis_get_info(vorbis);
            fileChannels = info.channels;
            rate = int(info.sample_rate);
        } else {
            long mp3Rate = 0;
            mp3 = open_mp3(path, mp3Rate, fileChannels);
            if (!mp3) return false;
            rate = int(mp3Rate);
        }
        if (fileChannels <= 0 || rate <= 0) return false;
        channels = fileChannels <= 2 ? fileChannels : 1;  // as keep_playable leaves it
        return true;
    }

    // Replaces `out` with the next piece; 0 frames once the file has ended.
    size_t read(std::vector<int16_t>& out) {
        out.resize(kPieceFrames * size_t(fileChannels));
        size_t frames = 0;
        if (vorbis) {
            if (!done)
                frames = size_t(stb_vorbis_get_samples_short_interleaved(
                    vorbis, fileChannels, out.data(), int(out.size())));
            done = frames == 0;
        } else {
            size_t bytes = 0;
            while (!done && bytes == 0)
                done = !read_mp3(mp3.get(), out.data(), out.size() * sizeof(int16_t), bytes);
            frames = bytes / sizeof(int16_t) / size_t(fileChannels);
        }
        out.resize(frames * size_t(fileChannels));
        int playable = fileChannels;
        keep_playable(out, playable);
        return frames;
    }
};

// libsamplerate's linear converter, fed piece by piece: its position between two input frames
// and the last frame it saw carry over, so pieces join as if converted in one call.
struct RtSoundStream::Converter {
    SRC_STATE* state = nullptr;
    double ratio = 1.0;
    std::vector<float> in, out;
    size_t inAt = 0;  // frames of `in` already used

    ~Converter() {
        if (state) src_delete(state);
    }
};

RtSoundStream::RtSoundStream() = default;
RtSoundStream::~RtSoundStream() = default;

int RtSoundStream::channels() const { return decoder_ ? decoder_->channels : 0; }

bool RtSoundStream::open(const std::string& path, int rate, bool loop) {
    decoder_.reset();
    converter_.reset();
    pending_.clear();
    pendingAt_ = 0;
    ended_ = false;
    path_ = path;
    loop_ = loop;
    if (rate <= 0) return false;
    auto decoder = std::make_unique<Decoder>();
    if (!decoder->open(path)) return false;
    if (decoder->rate != rate) {
        auto converter = std::make_unique<Converter>();
        int err = 0;
        converter->state = src_new(SRC_LINEAR, decoder->channels, &err);
        if (!converter->state) return false;
        converter->ratio = double(rate) / double(decoder->rate);
        converter_ = std::move(converter);
    }
    decoder_ = std::move(decoder);
    return true;
}

size_t RtSoundStream::decode_more() {
    pending_.clear();
    pendingAt_ = 0;
    if (ended_ || !decoder_) return 0;
    size_t frames = decoder_->read(pending_);
    if (frames == 0 && loop_) {
        // Opened afresh rather than sought, so every pass decodes exactly as the first did.
        auto again = std::make_unique<Decoder>();
        if (again->open(path_) && again->channels == decoder_->channels &&
            again->rate == decoder_->rate) {
            decoder_ = std::move(again);
            frames = decoder_->read(pending_);
        }
    }
    ended_ = frames == 0;
    return frames;
}

size_t RtSoundStream::read(int16_t* out, size_t frames) {
    if (!decoder_) return 0;
    const size_t ch = size_t(decoder_->channels);
    size_t got = 0;
    if (!converter_) {
        while (got < frames) {
            if (pendingAt_ == pending_.size() && decode_more() == 0) break;
            size_t take = std::min(frames - got, (pending_.size() - pendingAt_) / ch);
            std::memcpy(out + got * ch, pending_.data() + pendingAt_, take * ch * sizeof(int16_t));
            pendingAt_ += take * ch;
            got += take;
        }
        return got;
    }
    Converter& c = *converter_;
    c.out.resize(frames * ch);
    while (got < frames) {
        if (c.inAt * ch == c.in.size()) {
            // The frame before the piece stays in front of it: given a single frame, the
            // converter reads the one before it from the buffer, not from its own memory.
            float before[2] = {};
            if (!c.in.empty()) std::copy(c.in.end() - long(ch), c.in.end(), before);
            size_t more = decode_more();
            c.in.resize((1 + more) * ch);
            src_short_to_float_array(pending_.data(), c.in.data() + ch, int(more * ch));
            if (c.inAt == 0 && more > 0)
                std::copy(c.in.begin() + long(ch), c.in.begin() + long(2 * ch), before);
            std::copy(before, before + ch, c.in.begin());
            c.inAt = 1;
        }
        SRC_DATA d{};
        d.data_in = c.in.data() + c.inAt * ch;
        d.input_frames = long(c.in.size() / ch - c.inAt);
        d.data_out = c.out.data() + got * ch;
        d.output_frames = long(frames - got);
        d.src_ratio = c.ratio;
        if (d.input_frames == 0 || src_process(c.state, &d) != 0) break;
        if (d.input_frames_used == 0 && d.output_frames_gen == 0) break;
        c.inAt += size_t(d.input_frames_used);
        got += size_t(d.output_frames_gen);
    }
    src_float_to_short_array(c.out.data(), out, int(got * ch));
    return got;
}
