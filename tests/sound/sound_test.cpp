// Sound decoding, rate conversion and the silent paths of loading and playing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/sound_decode.h"

namespace fs = std::filesystem;

namespace {

// Fixture that gives each test its own temporary folder and removes it afterwards, so files
// written by one test never reach another.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the run's random seed with the test's name, so each test in a run
        // gets a different folder.
        dir_ = fs::temp_directory_path() /
               ("tol_sound_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes the bytes as a binary file in the test's folder and returns the full path. The stream
    // is a temporary, so the file is closed and complete before the path is used.
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    std::streamsize(bytes.size()));
        return path;
    }

    fs::path dir_;
};

// MPEG-1 Layer III frames of silence at 128 kbit/s: a header, all-zero side information and
// all-zero main data decode to zero samples.
std::vector<unsigned char> silent_mp3(int rate, bool stereo, int frames) {
    // Sampling-frequency index of the header: 0 for 44100 and 1 for 48000. Any other rate is taken
    // as 32000, which is index 2.
    const int rateIndex = rate == 44100 ? 0 : rate == 48000 ? 1 : 2;  // 32000
    // Layer III frame length is 144 * bitrate / rate bytes with no padding. For example, 44100
    // gives 417 (417.96 truncated), 48000 gives 384 and 32000 gives 576.
    const int frameBytes = 144 * 128000 / rate;
    std::vector<unsigned char> out;
    for (int f = 0; f < frames; ++f) {
        std::vector<unsigned char> frame(size_t(frameBytes), 0);
        frame[0] = 0xFF;
        frame[1] = 0xFB;                             // MPEG-1, Layer III, no CRC
        // Bitrate index 9 in the top four bits means 128 kbit/s. The rate index sits in the next
        // two bits, and the padding and private bits stay 0. For 48000 this gives 0x90 | 1 << 2 =
        // 0x94.
        frame[2] = uint8_t(0x90 | rateIndex << 2);  // 128 kbit/s
        // Channel mode sits in the top two bits: 00 is stereo and 11 (0xC0) is a single channel.
        frame[3] = stereo ? 0x00 : 0xC0;
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

TEST_F(SoundTest, SilentMp3DecodesToSixteenBitFrames) {
    struct Case {
        int rate;
        bool stereo;
    };
    // The cases cover all three rate indices and both channel counts.
    for (Case c : {Case{44100, true}, Case{48000, false}, Case{32000, true}}) {
        SCOPED_TRACE(c.rate);
        std::string path = write("silence.mp3", silent_mp3(c.rate, c.stereo, 20));
        RtDecodedSound s;
        ASSERT_TRUE(rt_decode_sound_file(path, s));
        EXPECT_EQ(s.rate, c.rate);
        EXPECT_EQ(s.channels, c.stereo ? 2 : 1);
        // Samples are interleaved, one value per channel, so their count must be a whole number of
        // frames.
        ASSERT_EQ(s.samples.size() % size_t(s.channels), 0u);
        size_t frames = s.samples.size() / size_t(s.channels);
        EXPECT_GE(frames, 15u * 1152u);  // 1152 per MP3 frame; the decoder may hold back a few
        EXPECT_LE(frames, 20u * 1152u);
        for (int16_t v : s.samples) ASSERT_EQ(v, 0);
    }
}

TEST_F(SoundTest, FilesThatAreNoSoundAreRefused) {
    // Content that is no sound: plain text, data that only begins with the Ogg capture pattern,
    // and a PNG signature. An empty .mp3, a path that does not exist and the folder itself are
    // added below.
    std::vector<unsigned char> text{'1', '6', '2', '0', '\r', '\n', '3', '\r', '\n'};
    std::vector<unsigned char> fakeOgg{'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
    std::vector<std::string> paths{write("data.dat", text), write("fake.ogg", fakeOgg),
                                   write("picture", png), write("empty.mp3", {}),
                                   (dir_ / "missing.mp3").string(), dir_.string()};
    for (const std::string& path : paths) {
        RtDecodedSound s;
        EXPECT_FALSE(rt_decode_sound_file(path, s)) << path;
        // A refused file must also leave the output without samples.
        EXPECT_TRUE(s.samples.empty()) << path;
    }
}

TEST_F(SoundTest, ResamplingKeepsEachChannelApart) {
    RtDecodedSound s;
    s.channels = 2;
    s.rate = 22050;
    // 1000 stereo frames at a constant level per channel. The two channels have opposite signs, so
    // any mixing between them would show.
    for (int f = 0; f < 1000; ++f) s.samples.insert(s.samples.end(), {1000, -2000});
    // Doubling the rate should about double the frames, giving 2000 within 2.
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

    // Resampling to the rate the sound already has must leave every sample as it was.
    RtDecodedSound same = s;
    ASSERT_TRUE(rt_resample_sound(same, 44100));
    EXPECT_EQ(same.samples, s.samples);
}

TEST_F(SoundTest, MissingOrInvalidSoundsPlayNothing) {
    // This path uses a backslash as a folder separator and names no file, so loading it gives -1.
    // Playing -1, 0 or an unknown number must then simply return.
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
    // The path mixes forward and backward slashes, and still has to reach the file written under
    // Music as a handle of 1 or more.
    int sound = rt_sound_load(dir_.string() + "/Music\\Quiet.mp3");
    ASSERT_GE(sound, 1);
    rt_sound_play(sound);  // asked before decoding ends: starts once it has
    EXPECT_TRUE(rt_sound_wait_decoded(sound));
    rt_sound_play(sound);  // again from its start

    // A file named .mp3 without any frames still loads to a handle. Only the wait for decoding
    // reports the failure, and playing it afterwards must simply return.
    write("broken.mp3", {'n', 'o', 't', ' ', 'm', 'p', '3'});
    int broken = rt_sound_load((dir_ / "broken.mp3").string());
    ASSERT_GE(broken, 1);
    EXPECT_FALSE(rt_sound_wait_decoded(broken));
    rt_sound_play(broken);
}

TEST(SoundMusic, GeneratedMusicDecodes) {
    // The file is produced by the build; when it is absent, the test is skipped rather than
    // failed.
    fs::path music = fs::path(TOL_BUILD_DIR) / "Tolvaranth" / "Music" / "Haru.mp3";
    if (!fs::exists(music)) GTEST_SKIP() << music << " is not generated yet";
    RtDecodedSound s;
    ASSERT_TRUE(rt_decode_sound_file(music.string(), s));
    EXPECT_GT(s.rate, 0);
    EXPECT_TRUE(s.channels == 1 || s.channels == 2);
    // More frames than the sample rate means longer than one second.
    EXPECT_GT(s.samples.size() / size_t(s.channels), size_t(s.rate));  // more than a second
    bool audible = false;
    // Only samples beyond ±64 count, so faint noise alone does not pass as audible.
    for (int16_t v : s.samples) audible |= v > 64 || v < -64;
    EXPECT_TRUE(audible);
}

}  // namespace
