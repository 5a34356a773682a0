// Sound decoding, rate conversion and the silent paths of loading and playing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/runtime.h"
#include "platform/sound_decode.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class SoundTest : public ::testing::Test {
protected:
    // The runtime's own backend, which plays sound, not a scripted one left by an earlier test.
    void SetUp() override { rt_install_backend(nullptr); }

    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    testsupport::TempFolder temp_{"tol-sound"};
    const fs::path dir_ = temp_.Path();
};

// MPEG-1 Layer III frames of silence at 128 kbit/s: a header, all-zero side information and
// all-zero main data decode to zero samples.
std::vector<unsigned char> silent_mp3(int rate, bool stereo, int frames) {
    const int rateIndex = rate == 44100 ? 0 : rate == 48000 ? 1 : 2;  // 32000
    const int frameBytes = 144 * 128000 / rate;
    std::vector<unsigned char> out;
    for (int f = 0; f < frames; ++f) {
        std::vector<unsigned char> frame(size_t(frameBytes), 0);
        frame[0] = 0xFF;
        frame[1] = 0xFB;                            // MPEG-1, Layer III, no CRC
        frame[2] = uint8_t(0x90 | rateIndex << 2);  // 128 kbit/s
        frame[3] = stereo ? 0x00 : 0xC0;
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

// ---- a minimal Ogg Vorbis stream: one codebook, one floor, every audio packet silent ----

struct BitWriter {
    std::vector<unsigned char> bytes;
    int used = 8;
    void put(uint32_t value, int bits) {  // least significant bit first, as Vorbis packs
        for (int i = 0; i < bits; ++i) {
            if (used == 8) bytes.push_back(0), used = 0;
            bytes.back() |= uint8_t(((value >> i) & 1) << used++);
        }
    }
};

void put_le(std::vector<unsigned char>& out, uint64_t v, int bytes) {
    // Fields wider than 8 bytes (the three bit rates at once) end in zero bytes.
    for (int i = 0; i < bytes; ++i) out.push_back(i < 8 ? uint8_t(v >> (8 * i)) : 0);
}

uint32_t ogg_crc(const std::vector<unsigned char>& page) {
    uint32_t crc = 0;
    for (unsigned char byte : page) {
        crc ^= uint32_t(byte) << 24;
        for (int i = 0; i < 8; ++i) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

void ogg_page(std::vector<unsigned char>& out,
              const std::vector<std::vector<unsigned char>>& packets, int flags, uint64_t granule,
              uint32_t sequence) {
    std::vector<unsigned char> page{'O', 'g', 'g', 'S', 0, uint8_t(flags)};
    put_le(page, granule, 8);
    put_le(page, 0x70320001u, 4);  // stream serial number
    put_le(page, sequence, 4);
    put_le(page, 0, 4);  // CRC, filled in below
    std::vector<unsigned char> lacing, body;
    for (const auto& p : packets) {
        size_t n = p.size();
        for (; n >= 255; n -= 255) lacing.push_back(255);
        lacing.push_back(uint8_t(n));
        body.insert(body.end(), p.begin(), p.end());
    }
    page.push_back(uint8_t(lacing.size()));
    page.insert(page.end(), lacing.begin(), lacing.end());
    page.insert(page.end(), body.begin(), body.end());
    uint32_t crc = ogg_crc(page);
    for (int i = 0; i < 4; ++i) page[22 + size_t(i)] = uint8_t(crc >> (8 * i));
    out.insert(out.end(), page.begin(), page.end());
}

// `packets` audio packets of 256-sample blocks: the first only primes the overlap.
std::vector<unsigned char> silent_ogg(int rate, int channels, int packets) {
    std::vector<unsigned char> id{1, 'v', 'o', 'r', 'b', 'i', 's'};
    put_le(id, 0, 4);
    id.push_back(uint8_t(channels));
    put_le(id, uint32_t(rate), 4);
    put_le(id, 0, 12);   // bit rates
    id.push_back(0x88);  // both block sizes 2^8
    id.push_back(1);     // framing

    std::vector<unsigned char> comment{3, 'v', 'o', 'r', 'b', 'i', 's'};
    put_le(comment, 4, 4);
    comment.insert(comment.end(), {'t', 'e', 's', 't'});
    put_le(comment, 0, 4);
    comment.push_back(1);

    BitWriter setup;
    for (char c : std::string("\x05vorbis")) setup.put(uint8_t(c), 8);
    setup.put(0, 8);          // one codebook
    setup.put(0x564342, 24);  // its sync pattern
    setup.put(1, 16);         // dimensions
    setup.put(2, 24);         // entries, both one bit long
    setup.put(0, 1);
    setup.put(0, 1);
    setup.put(0, 5);
    setup.put(0, 5);
    setup.put(0, 4);  // no lookup
    setup.put(0, 6);  // one time-domain slot
    setup.put(0, 16);
    setup.put(0, 6);  // one floor, type 1, without partitions
    setup.put(1, 16);
    setup.put(0, 5);
    setup.put(0, 2);  // multiplier
    setup.put(8, 4);  // range bits
    setup.put(0, 6);  // one residue, type 0
    setup.put(0, 16);
    setup.put(0, 24);   // begin
    setup.put(0, 24);   // end
    setup.put(15, 24);  // partition size - 1
    setup.put(0, 6);    // one classification
    setup.put(0, 8);    // class book
    setup.put(0, 3);    // cascade
    setup.put(0, 1);
    setup.put(0, 6);  // one mapping, type 0, one submap, no coupling
    setup.put(0, 16);
    setup.put(0, 1);
    setup.put(0, 1);
    setup.put(0, 2);
    setup.put(0, 8);
    setup.put(0, 8);  // floor 0
    setup.put(0, 8);  // residue 0
    setup.put(0, 6);  // one mode: short blocks, mapping 0
    setup.put(0, 1);
    setup.put(0, 16);
    setup.put(0, 16);
    setup.put(0, 8);
    setup.put(1, 1);  // framing

    std::vector<std::vector<unsigned char>> audio(size_t(packets), std::vector<unsigned char>{0});
    std::vector<unsigned char> out;
    ogg_page(out, {id}, 0x02, 0, 0);
    ogg_page(out, {comment, setup.bytes}, 0x00, 0, 1);
    ogg_page(out, audio, 0x04, uint64_t(packets - 1) * 128, 2);
    return out;
}

TEST_F(SoundTest, SilentOggVorbisDecodes) {
    std::string path = write("Quiet", silent_ogg(22050, 2, 41));  // known by content, not name
    RtDecodedSound s;
    ASSERT_TRUE(rt_decode_sound_file(path, s));
    EXPECT_EQ(s.rate, 22050);
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.samples.size(), 40u * 128u * 2u);
    for (int16_t v : s.samples) ASSERT_EQ(v, 0);

    // Six channels play as one.
    path = write("Six.ogg", silent_ogg(48000, 6, 11));
    ASSERT_TRUE(rt_decode_sound_file(path, s));
    EXPECT_EQ(s.channels, 1);
    EXPECT_EQ(s.samples.size(), 10u * 128u);
}

TEST_F(SoundTest, SilentMp3DecodesToSixteenBitFrames) {
    struct Case {
        int rate;
        bool stereo;
    };
    for (Case c : {Case{44100, true}, Case{48000, false}, Case{32000, true}}) {
        SCOPED_TRACE(c.rate);
        std::string path = write("silence.mp3", silent_mp3(c.rate, c.stereo, 20));
        RtDecodedSound s;
        ASSERT_TRUE(rt_decode_sound_file(path, s));
        EXPECT_EQ(s.rate, c.rate);
        EXPECT_EQ(s.channels, c.stereo ? 2 : 1);
        ASSERT_EQ(s.samples.size() % size_t(s.channels), 0u);
        size_t frames = s.samples.size() / size_t(s.channels);
        EXPECT_GE(frames, 15u * 1152u);  // 1152 per MP3 frame; the decoder may hold back a few
        EXPECT_LE(frames, 20u * 1152u);
        for (int16_t v : s.samples) ASSERT_EQ(v, 0);
    }
}

TEST_F(SoundTest, FilesThatAreNoSoundAreRefused) {
    std::vector<unsigned char> text{'1', '6', '2', '0', '\r', '\n', '3', '\r', '\n'};
    std::vector<unsigned char> fakeOgg{'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
    std::vector<std::string> paths{write("data.dat", text),         write("fake.ogg", fakeOgg),
                                   write("picture", png),           write("empty.mp3", {}),
                                   (dir_ / "missing.mp3").string(), dir_.string()};
    for (const std::string& path : paths) {
        RtDecodedSound s;
        EXPECT_FALSE(rt_decode_sound_file(path, s)) << path;
        EXPECT_TRUE(s.samples.empty()) << path;
    }
}

TEST_F(SoundTest, ResamplingKeepsEachChannelApart) {
    RtDecodedSound s;
    s.channels = 2;
    s.rate = 22050;
    for (int f = 0; f < 1000; ++f) s.samples.insert(s.samples.end(), {1000, -2000});
    ASSERT_TRUE(rt_resample_sound(s, 44100));
    EXPECT_EQ(s.rate, 44100);
    EXPECT_EQ(s.channels, 2);
    size_t frames = s.samples.size() / 2;
    EXPECT_NEAR(double(frames), 2000.0, 2.0);
    // Past the converter's start-up, each channel holds its own level.
    for (size_t f = 4; f < frames; ++f) {
        ASSERT_NEAR(s.samples[2 * f], 1000, 2) << f;
        ASSERT_NEAR(s.samples[2 * f + 1], -2000, 2) << f;
    }

    RtDecodedSound same = s;
    ASSERT_TRUE(rt_resample_sound(same, 44100));
    EXPECT_EQ(same.samples, s.samples);
}

// The generated tune's first seconds: real music, cut off mid-frame like a damaged file.
std::vector<unsigned char> tune_start(size_t bytes) {
    std::ifstream in(fs::path(TOL_BUILD_DIR) / "Tolvaranth" / "Music" / "Haru.mp3",
                     std::ios::binary);
    std::vector<unsigned char> out(bytes);
    in.read(reinterpret_cast<char*>(out.data()), std::streamsize(bytes));
    out.resize(size_t(in.gcount()));
    return out;
}

// Reads a stream to its end in pieces of uneven sizes, single frames among them.
std::vector<int16_t> read_all(RtSoundStream& stream, size_t limitFrames) {
    static const size_t kPieces[] = {1, 4096, 7, 1000, 1, 1, 333, 10000};
    std::vector<int16_t> out;
    const size_t ch = size_t(stream.channels());
    for (size_t i = 0; out.size() / ch < limitFrames; ++i) {
        size_t want = std::min(kPieces[i % std::size(kPieces)], limitFrames - out.size() / ch);
        size_t old = out.size();
        out.resize(old + want * ch);
        size_t got = stream.read(out.data() + old, want);
        out.resize(old + got * ch);
        if (got < want) break;
    }
    return out;
}

TEST_F(SoundTest, StreamGivesTheWholeDecodeAtAnyRate) {
    std::vector<unsigned char> tune = tune_start(120000);
    ASSERT_GE(tune.size(), 120000u) << "the generated tune is too short";
    const std::string mp3 = write("tune.mp3", tune);
    const std::string ogg = write("six.ogg", silent_ogg(48000, 6, 30));
    struct Case {
        std::string path;
        int rate;
    };
    for (const Case& c : {Case{mp3, 44100}, Case{mp3, 48000}, Case{mp3, 32000}, Case{mp3, 22050},
                          Case{ogg, 48000}, Case{ogg, 44100}}) {
        SCOPED_TRACE(c.path + " at " + std::to_string(c.rate));
        RtDecodedSound whole;
        ASSERT_TRUE(rt_decode_sound_file(c.path, whole));
        ASSERT_TRUE(rt_resample_sound(whole, c.rate));
        RtSoundStream stream;
        ASSERT_TRUE(stream.open(c.path, c.rate));
        EXPECT_EQ(stream.channels(), whole.channels);
        std::vector<int16_t> streamed = read_all(stream, size_t(-1) / 4);
        ASSERT_EQ(streamed.size(), whole.samples.size());
        EXPECT_TRUE(streamed == whole.samples);
        int16_t more[4];
        EXPECT_EQ(stream.read(more, 2), 0u);  // ended for good
    }
}

TEST_F(SoundTest, LoopingStreamJoinsItsEndToItsStart) {
    std::vector<unsigned char> tune = tune_start(60000);
    ASSERT_GE(tune.size(), 60000u) << "the generated tune is too short";
    const std::string mp3 = write("tune.mp3", tune);
    RtDecodedSound once;
    ASSERT_TRUE(rt_decode_sound_file(mp3, once));
    ASSERT_EQ(once.rate, 44100);
    const size_t samples = once.samples.size();

    // At the file's rate the second pass is the first, frame for frame.
    RtSoundStream stream;
    ASSERT_TRUE(stream.open(mp3, 44100, true));
    std::vector<int16_t> looped = read_all(stream, 2 * samples / size_t(once.channels) + 100);
    ASSERT_EQ(looped.size(), 2 * samples + 100 * size_t(once.channels));
    EXPECT_TRUE(std::equal(once.samples.begin(), once.samples.end(), looped.begin()));
    EXPECT_TRUE(
        std::equal(once.samples.begin(), once.samples.end(), looped.begin() + long(samples)));

    // Converted, the join is the tune twice over converted in one go: no restart at the seam.
    RtDecodedSound twice = once;
    twice.samples.insert(twice.samples.end(), once.samples.begin(), once.samples.end());
    ASSERT_TRUE(rt_resample_sound(twice, 48000));
    ASSERT_TRUE(stream.open(mp3, 48000, true));
    looped = read_all(stream, twice.samples.size() / size_t(twice.channels));
    EXPECT_TRUE(looped == twice.samples);
}

TEST_F(SoundTest, MissingOrInvalidSoundsPlayNothing) {
    EXPECT_EQ(rt_sound_load((dir_ / "Music\\None.mp3").string()), -1);
    rt_sound_play(-1);
    rt_sound_play(0);
    rt_sound_play(9999);

    EXPECT_EQ(rt_sound_load(dir_.string()), -1);  // a folder is no sound
}

TEST_F(SoundTest, LoadedSoundDecodesInTheBackgroundAndPlays) {
    // OpenAL's null output stands in for a sound card, which CI does not have.
    setenv("ALSOFT_DRIVERS", "null", 1);
    fs::create_directories(dir_ / "Music");
    write("Music/Quiet.mp3", silent_mp3(32000, true, 20));  // converted to the output rate
    int sound = rt_sound_load(dir_.string() + "/Music\\Quiet.mp3");
    ASSERT_GE(sound, 1);
    rt_sound_play(sound);  // asked before decoding ends: starts once it has
    EXPECT_TRUE(rt_sound_wait_decoded(sound));
    rt_sound_play(sound);  // again from its start

    write("broken.mp3", {'n', 'o', 't', ' ', 'm', 'p', '3'});
    int broken = rt_sound_load((dir_ / "broken.mp3").string());
    ASSERT_GE(broken, 1);
    EXPECT_FALSE(rt_sound_wait_decoded(broken));
    rt_sound_play(broken);
    rt_sound_stop(sound);  // the tests after this one expect silence
}

// Without an audio device every load is silent, also when the opening was begun early. Run in
// a fresh process: a device once opened stays open.
TEST_F(SoundTest, NoDeviceLeavesEverySoundSilent) {
    const std::string path = write("short.mp3", silent_mp3(32000, false, 21));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "none", 1);  // no such output: the device cannot open
            rt_sound_open_early();
            const int sound = rt_sound_load(path);
            rt_sound_play(sound);
            std::exit(sound == -1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Waits (without timing anything) until the sound's status satisfies `done`.
template <class Done>
bool wait_for(int sound, Done done) {
    for (int i = 0; i < 3000; ++i) {
        if (done(rt_sound_status(sound))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(SoundTest, TuneIsQueuedAPieceAtATimeAndStopsEmptyHanded) {
    std::vector<unsigned char> tune = tune_start(200000);  // some fourteen seconds
    ASSERT_GE(tune.size(), 200000u) << "the generated tune is too short";
    setenv("ALSOFT_DRIVERS", "null", 1);
    const std::string path = write("tune.mp3", tune);
    std::vector<int16_t> noted;
    rt_note_sound_buffers(&noted);
    int sound = rt_sound_load(path);
    ASSERT_GE(sound, 1);
    rt_sound_play(sound);
    ASSERT_TRUE(rt_sound_wait_decoded(sound));
    const RtSoundStatus first = rt_sound_status(sound);
    EXPECT_TRUE(first.streaming);
    // A second of samples at most is queued; more follows only as the source plays them.
    EXPECT_GT(first.buffers, 0);
    EXPECT_LE(first.framesQueued, long(first.rate));
    const long wanted = first.rate;
    ASSERT_TRUE(wait_for(sound, [&](const RtSoundStatus& s) { return s.framesQueued > wanted; }));
    const RtSoundStatus later = rt_sound_status(sound);
    EXPECT_TRUE(later.playing);
    EXPECT_EQ(later.buffers, first.buffers);  // buffers are reused, not added

    rt_sound_stop(sound);  // mid-stream
    const RtSoundStatus stopped = rt_sound_status(sound);
    EXPECT_FALSE(stopped.playing);
    EXPECT_FALSE(stopped.streaming);
    EXPECT_EQ(stopped.buffers, 0);
    EXPECT_TRUE(stopped.devicePaused);  // nothing else plays
    rt_note_sound_buffers(nullptr);

    // What was queued is the whole decode's start, converted to the output rate.
    RtDecodedSound whole;
    ASSERT_TRUE(rt_decode_sound_file(path, whole));
    ASSERT_TRUE(rt_resample_sound(whole, first.rate));
    ASSERT_GT(noted.size(), size_t(wanted) * size_t(whole.channels));
    ASSERT_LE(noted.size(), whole.samples.size());
    EXPECT_TRUE(std::equal(noted.begin(), noted.end(), whole.samples.begin()));

    // Played again, it starts from its start.
    std::vector<int16_t> again;
    rt_note_sound_buffers(&again);
    rt_sound_play(sound);
    ASSERT_TRUE(rt_sound_wait_decoded(sound));
    rt_sound_stop(sound);
    rt_note_sound_buffers(nullptr);
    ASSERT_FALSE(again.empty());
    EXPECT_TRUE(std::equal(again.begin(), again.end(), whole.samples.begin()));
}

TEST_F(SoundTest, SoundPlayedToItsEndHoldsNothingUntilPlayedAgain) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    // 0.75 s. Not 20 frames: converted to 44100, their last frame would fall exactly on an
    // output frame, which the converter gives or not depending on rounding.
    const std::string path = write("short.mp3", silent_mp3(32000, false, 21));
    rt_sound_open_early();  // as the window does: the load comes while the device opens
    int sound = rt_sound_load(path);
    ASSERT_GE(sound, 1);
    ASSERT_TRUE(rt_sound_wait_decoded(sound));
    const RtSoundStatus loaded = rt_sound_status(sound);
    EXPECT_FALSE(loaded.playing);  // loaded, not asked to play
    EXPECT_TRUE(loaded.devicePaused);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        rt_sound_play(sound);
        ASSERT_TRUE(rt_sound_wait_decoded(sound));
        const RtSoundStatus playing = rt_sound_status(sound);
        EXPECT_TRUE(playing.streaming);
        EXPECT_FALSE(playing.devicePaused);
        ASSERT_TRUE(wait_for(sound, [](const RtSoundStatus& s) { return !s.streaming; }));
        RtSoundStatus ended = rt_sound_status(sound);
        EXPECT_FALSE(ended.playing);
        EXPECT_EQ(ended.buffers, 0);
        EXPECT_TRUE(ended.devicePaused);
        RtDecodedSound whole;
        ASSERT_TRUE(rt_decode_sound_file(path, whole));
        ASSERT_TRUE(rt_resample_sound(whole, ended.rate));
        EXPECT_EQ(size_t(ended.framesQueued), whole.samples.size());  // every frame, once
    }
}

TEST(SoundMusic, GeneratedMusicDecodes) {
    fs::path music = fs::path(TOL_BUILD_DIR) / "Tolvaranth" / "Music" / "Haru.mp3";
    RtDecodedSound s;
    ASSERT_TRUE(rt_decode_sound_file(music.string(), s));
    EXPECT_GT(s.rate, 0);
    EXPECT_TRUE(s.channels == 1 || s.channels == 2);
    EXPECT_GT(s.samples.size() / size_t(s.channels), size_t(s.rate));  // more than a second
    bool audible = false;
    for (int16_t v : s.samples) audible |= v > 64 || v < -64;
    EXPECT_TRUE(audible);
}

}  // namespace
