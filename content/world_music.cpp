// "Haru", the closing tune: synthesised here (bell, flute, pad, bass, harp, light drums) and
// encoded with LAME at a fixed bit rate, so the same bytes come out of every build.
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <thread>
#include <vector>

#include "content/world_parts.h"

namespace content {

namespace {

// Used both for synthesis and as LAME's input and output rate.
constexpr int kRate = 44100;
constexpr double kBeat = 60.0 / 96.0;  // 96 beats a minute, four to a bar
// One bar is 4 × 0.625 = 2.5 s.
constexpr double kBar = 4 * kBeat;

// A small deterministic generator for note choices and noise.
struct Lcg {
    // 32-bit linear congruential step; unit takes the top 24 bits, giving [0, 1), and below(n)
    // gives 0..n−1. The same seed always gives the same sequence.
    uint32_t s;
    uint32_t next() { return s = s * 1664525u + 1013904223u; }
    double unit() { return (next() >> 8) / double(1u << 24); }
    int below(int n) { return int(unit() * n); }
};

// A sine table with linear interpolation: the synthesis makes hundreds of millions of sines.
struct SineTable {
    // One extra entry so interpolation at i = N − 1 can read t[i + 1].
    static constexpr int N = 4096;
    float t[N + 1];
    SineTable() {
        for (int i = 0; i <= N; ++i) t[i] = float(std::sin(2 * std::numbers::pi * i / N));
    }
};
const SineTable kSine;
// sin(2*pi*cycles)
inline double sin_cycles(double cycles) {
    // Only the fractional part is used, so any phase, negative included, wraps into one period
    // before the interpolated lookup.
    double f = cycles - std::floor(cycles);
    double x = f * SineTable::N;
    int i = int(x);
    double fr = x - i;
    return kSine.t[i] + (kSine.t[i + 1] - kSine.t[i]) * fr;
}

// One period of the pad's soft, string-like tone (six harmonics).
struct PadTable {
    static constexpr int N = 4096;
    float t[N + 1];
    PadTable() {
        for (int i = 0; i <= N; ++i) {
            double v = 0;
            for (int h = 1; h <= 6; ++h)
                v += std::sin(2 * std::numbers::pi * h * i / N) / (h * h * 0.8 + 0.2);
            t[i] = float(v);
        }
    }
};
const PadTable kPad;
inline double pad_wave(double cycles) {
    double x = (cycles - std::floor(cycles)) * PadTable::N;
    int i = int(x);
    return kPad.t[i] + (kPad.t[i + 1] - kPad.t[i]) * (x - i);
}

// Equal temperament: 69 is 440 Hz, each step a semitone; 62 gives about 293.7 Hz.
double midi_freq(int m) { return 440.0 * std::pow(2.0, (m - 69) / 12.0); }

enum class Voice { Bell, Flute, Pad, Bass, Harp, Kick, Shaker };

struct Event {
    Voice v;
    double start, dur;
    int midi;
    double vel;
    uint32_t seed;
};

// The score: notes are written down first and rendered afterwards, in parallel.
struct Score {
    std::vector<Event> events;
    void note(Voice v, double start, double dur, int midi, double vel, uint32_t seed = 1) {
        events.push_back({v, start, dur, midi, vel, seed});
    }
};

// A buffer covering [from, from + seconds) of the song; note times stay absolute and are shifted
// by origin.
struct Mix {
    size_t origin;  // first sample held
    std::vector<float> buf;
    Mix(double from, double seconds)
        : origin(size_t(from * kRate)), buf(size_t(seconds * kRate), 0.0f) {}

    void note(Voice v, double start, double dur, int midi, double vel, uint32_t seed = 1) {
        double f = midi_freq(midi);
        // Extra time after dur during which the note releases.
        double tail = v == Voice::Pad    ? 1.2
                      : v == Voice::Harp ? 2.5
                      : v == Voice::Bass ? 0.6
                                         : 0.35;
        size_t at = size_t(start * kRate);
        // Notes starting before or after this buffer are dropped, and long ones are cut at its
        // end.
        if (at < origin) return;
        size_t i0 = at - origin, n = size_t((dur + tail) * kRate);
        if (i0 >= buf.size()) return;
        n = std::min(n, buf.size() - i0);
        if (v == Voice::Harp) return harp(i0, n, f, vel, seed);
        Lcg rng{seed};
        for (size_t i = 0; i < n; ++i) {
            double t = double(i) / kRate, s = 0;
            // After dur the note decays with time constant 0.3·tail, e.g. 0.18 s for bass.
            double rel = t > dur ? std::exp(-(t - dur) / (tail * 0.3)) : 1.0;
            switch (v) {
                case Voice::Bell: {
                    double env = std::min(1.0, t / 0.01) * (0.55 + 0.45 * std::exp(-t * 3.0)) * rel;
                    // Two-operator FM with a modulator at twice the pitch; the index falls from
                    // 2.2 towards 0.4 for a bright attack, and is divided by 2π because sin_cycles
                    // takes cycles.
                    double index = 0.4 + 1.8 * std::exp(-t * 6.0);
                    double vib = t > 0.25 ? 0.003 * sin_cycles(5.3 * t) : 0.0;
                    s = env * sin_cycles(f * (1 + vib) * t +
                                         index / (2 * std::numbers::pi) * sin_cycles(2 * f * t));
                    break;
                }
                case Voice::Flute: {
                    double env = std::min(1.0, t / 0.07) * rel * (0.85 + 0.15 * std::exp(-t * 2));
                    double vib = t > 0.3 ? 0.004 * sin_cycles(5.0 * t) : 0.0;
                    double ph = f * (1 + vib) * t;
                    // The noise generator is seeded per note, so the breath is the same in every
                    // render.
                    double breath = (rng.unit() - 0.5) * 0.04 * std::exp(-t * 8);
                    s = env * (sin_cycles(ph) + 0.22 * sin_cycles(2 * ph) +
                               0.08 * sin_cycles(3 * ph)) +
                        breath;
                    break;
                }
                case Voice::Pad: {
                    double env = std::min(1.0, t / 0.45) * rel;
                    // Two copies detuned by ±0.15% beat slowly against each other.
                    s = 0.25 * env * (pad_wave(f * 1.0015 * t) + pad_wave(f * 0.9985 * t));
                    break;
                }
                case Voice::Bass: {
                    double env = std::min(1.0, t / 0.008) * std::exp(-t * 1.6) * rel;
                    s = env * (sin_cycles(f * t) + 0.3 * sin_cycles(2 * f * t));
                    break;
                }
                case Voice::Kick: {
                    double sweep = 50 + 70 * std::exp(-t * 30);
                    s = std::exp(-t * 14) * sin_cycles(sweep * t);
                    break;
                }
                case Voice::Shaker: {
                    s = (rng.unit() - 0.5) * std::exp(-t * 45) * std::min(1.0, t / 0.004);
                    break;
                }
                default: break;
            }
            buf[i0 + i] += float(s * vel);
        }
    }

    // Plucked string (Karplus-Strong) with a seeded burst.
    void harp(size_t i0, size_t n, double f, double vel, uint32_t seed) {
        size_t period = std::max<size_t>(2, size_t(std::lround(kRate / f)));
        std::vector<double> ring(period);
        Lcg rng{seed};
        for (auto& r : ring) r = rng.unit() * 2 - 1;
        double prev = 0;
        for (size_t i = 0; i < n; ++i) {
            size_t k = i % period;
            double cur = ring[k];
            double nextv = 0.4985 * (cur + ring[(k + 1) % period]);
            ring[k] = nextv;
            double s = 0.6 * cur + 0.4 * prev;  // soften
            prev = cur;
            buf[i0 + i] += float(s * vel);
        }
    }
};

// Chords as scale degrees (0-based) in D major.
const int kScale[7] = {0, 2, 4, 5, 7, 9, 11};
int degree_midi(int deg, int base) {
    // Floor division keeps negative degrees in range: degree 9 on 62 is octave 1, step 2, 62 + 12
    // + 4 = 78; degree −1 is octave −1, step 6, 62 − 12 + 11 = 61.
    int oct = deg >= 0 ? deg / 7 : (deg - 6) / 7;
    int d = deg - oct * 7;
    return base + oct * 12 + kScale[d];
}

struct Section {
    std::vector<int> chords;  // one chord root degree per bar
    uint32_t melodySeed;
    Voice lead;
    int octave;  // lead octave shift
    bool drums, arps;
    double energy;
};

// A melody for a run of bars: rhythm cells and mostly step-wise lines leaning on chord tones.
void melody(Score& mix, double t0, const Section& s) {
    // Each cell's durations add up to four beats, so a cell fills exactly one bar.
    static const std::vector<std::vector<double>> cells = {
        {1, 0.5, 0.5, 1, 1}, {1.5, 0.5, 2}, {0.5, 0.5, 0.5, 0.5, 2},
        {2, 1, 1},           {1, 1, 2},     {0.5, 0.5, 1, 1.5, 0.5}};
    Lcg rng{s.melodySeed};
    int cur = 7 + 2;  // start on the third above the tonic
    for (size_t bar = 0; bar < s.chords.size(); ++bar) {
        int root = s.chords[bar];
        // Phrase ends (every fourth bar) rest on a long chord tone.
        const std::vector<double>& cell =
            (bar % 4 == 3) ? cells[3] : cells[size_t(rng.below(int(cells.size())))];
        double t = t0 + bar * kBar;
        for (size_t i = 0; i < cell.size(); ++i) {
            // Strong notes snap to the nearest root, third or fifth of the bar's chord over three
            // octaves, ties keeping the first found.
            bool strong = i == 0 || (bar % 4 == 3 && i == cell.size() - 1);
            // A random step of −2..+2 scale degrees from the last note.
            int target = cur + (rng.below(5) - 2);
            if (strong) {
                // Nearest chord tone (root, third or fifth) to the line.
                int best = target, dist = 99;
                for (int d = root; d < root + 21; d += 2)
                    for (int o : {-7, 0, 7})
                        if ((d - root) % 7 % 2 == 0 && (d - root) % 7 <= 4 &&
                            std::abs(d + o - target) < dist)
                            dist = std::abs(d + o - target), best = d + o;
                target = best;
            }
            target = std::clamp(target, 3, 14);
            cur = target;
            double len = cell[i] * kBeat;
            int m = degree_midi(cur, 62 + 12 * s.octave);
            // Notes sound for 92% of their length; each gets its own seed from section, bar and
            // index.
            mix.note(s.lead, t, len * 0.92, m, 0.30 * s.energy,
                     s.melodySeed + uint32_t(bar * 16 + i));
            t += len;
        }
    }
}

// Per bar: a pad triad on base 50, bass root on beat one and fifth on beat three, optional harp
// eighth notes, and optional drums with kicks on beat one and midway through beat three plus
// shakers louder off the beat.
void accompaniment(Score& mix, double t0, const Section& s) {
    for (size_t bar = 0; bar < s.chords.size(); ++bar) {
        int r = s.chords[bar];
        double t = t0 + bar * kBar;
        for (int k : {0, 2, 4})
            mix.note(Voice::Pad, t, kBar * 0.98, degree_midi(r + k, 50), 0.05 * s.energy);
        mix.note(Voice::Bass, t, kBeat * 1.8, degree_midi(r, 38), 0.30 * s.energy);
        mix.note(Voice::Bass, t + 2 * kBeat, kBeat * 1.5, degree_midi(r + 4, 38), 0.22 * s.energy);
        if (s.arps) {
            const int pat[8] = {0, 2, 4, 7, 4, 2, 4, 7};
            for (int i = 0; i < 8; ++i)
                mix.note(Voice::Harp, t + i * kBeat / 2, kBeat / 2, degree_midi(r + pat[i], 62),
                         0.14 * s.energy, uint32_t(bar * 8 + i + 7));
        }
        if (s.drums) {
            mix.note(Voice::Kick, t, 0.3, 36, 0.45 * s.energy);
            mix.note(Voice::Kick, t + 2.5 * kBeat, 0.3, 36, 0.3 * s.energy);
            for (int i = 0; i < 8; ++i)
                mix.note(Voice::Shaker, t + i * kBeat / 2, 0.05, 0,
                         (i % 2 ? 0.09 : 0.05) * s.energy, uint32_t(bar * 8 + i + 99));
        }
    }
}

// Schroeder reverb: four combs and two all-passes.
void reverb(std::vector<float>& x) {
    // Comb delays of about 32 to 37 ms feed back at 0.8 through a one-pole low-pass; their sum
    // passes two all-passes with gain 0.5 and is mixed in place as 0.8 dry plus 0.3 wet.
    const int combs[4] = {1557, 1617, 1491, 1422}, alls[2] = {556, 441};
    std::vector<float> wet(x.size(), 0.0f);
    for (int c : combs) {
        std::vector<float> d(size_t(c), 0.0f);
        float lp = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            float y = d[i % size_t(c)];
            lp = y * 0.75f + lp * 0.25f;
            d[i % size_t(c)] = x[i] + lp * 0.80f;
            wet[i] += y * 0.25f;
        }
    }
    for (int a : alls) {
        std::vector<float> d(size_t(a), 0.0f);
        for (size_t i = 0; i < wet.size(); ++i) {
            float b = d[i % size_t(a)];
            float in = wet[i];
            d[i % size_t(a)] = in + b * 0.5f;
            wet[i] = b - in * 0.5f;
        }
    }
    for (size_t i = 0; i < x.size(); ++i) x[i] = x[i] * 0.8f + wet[i] * 0.3f;
}

std::vector<short> compose() {
    // I V vi IV | I V IV V ; vi IV I V | vi IV ii V ; IV V iii vi | ii V I I
    const std::vector<int> A = {0, 4, 5, 3, 0, 4, 3, 4, 0, 4, 5, 3, 1, 4, 0, 0};
    const std::vector<int> B = {5, 3, 0, 4, 5, 3, 1, 4, 5, 3, 0, 4, 3, 4, 0, 0};
    const std::vector<int> C = {3, 4, 2, 5, 1, 4, 0, 0};
    std::vector<Section> song = {
        {{0, 3, 0, 4}, 11, Voice::Harp, 0, false, true, 0.7},  // intro: harp alone
        {A, 101, Voice::Bell, 0, false, true, 0.9},
        {B, 202, Voice::Flute, 0, true, false, 1.0},
        {A, 101, Voice::Flute, 1, true, true, 1.05},
        {C, 303, Voice::Bell, 0, false, true, 0.85},
        {B, 202, Voice::Bell, 1, true, true, 1.1},
        {{0, 4, 5, 3, 1, 4, 0, 0}, 404, Voice::Flute, 0, false, true, 0.8},  // coda
    };
    double total = 0;
    for (auto& s : song) total += s.chords.size() * kBar;
    Score score;
    double t = 0;
    for (size_t i = 0; i < song.size(); ++i) {
        // The intro gets accompaniment only.
        if (i > 0) melody(score, t, song[i]);
        accompaniment(score, t, song[i]);
        t += song[i].chords.size() * kBar;
    }
    score.note(Voice::Bell, total, 2.5, degree_midi(7, 62), 0.3);  // last tonic
    score.note(Voice::Pad, total, 2.5, degree_midi(0, 50), 0.06);
    // Slices of the score by start time are rendered side by side, each into its own buffer
    // with room for the last notes to ring, then added in order: the sum is thread-independent.
    constexpr int kSlices = 16;
    // With total = 210 s, span = 213 / 16 = 13.3125 s; the extra 4 s per slice covers the longest
    // note plus tail, a pad at 2.45 + 1.2 = 3.65 s.
    const double span = (total + 3.0) / kSlices;
    std::vector<Mix> parts;
    for (int i = 0; i < kSlices; ++i) parts.emplace_back(i * span, span + 4.0);
    std::vector<std::thread> threads;
    // Each thread reads the shared score and writes only its own Mix, so no locking is needed; the
    // last slice also takes any later events.
    for (int i = 0; i < kSlices; ++i)
        threads.emplace_back([&, i] {
            for (const Event& e : score.events)
                if (e.start >= i * span && (e.start < (i + 1) * span || i == kSlices - 1))
                    parts[size_t(i)].note(e.v, e.start, e.dur, e.midi, e.vel, e.seed);
        });
    for (auto& th : threads) th.join();
    Mix mix(0, total + 4.0);
    for (const Mix& p : parts)
        for (size_t i = 0; i < p.buf.size() && p.origin + i < mix.buf.size(); ++i)
            mix.buf[p.origin + i] += p.buf[i];
    reverb(mix.buf);
    // Starting above zero avoids dividing by zero on silence.
    float peak = 1e-6f;
    for (float v : mix.buf) peak = std::max(peak, std::fabs(v));
    std::vector<short> pcm(mix.buf.size());
    size_t fade = size_t(3.0 * kRate);
    for (size_t i = 0; i < pcm.size(); ++i) {
        // Scales the peak to 0.89, fades the last 3 s linearly to zero and the first 400 samples
        // (about 9 ms) in.
        double g = 0.89 / peak;
        if (i + fade > pcm.size()) g *= double(pcm.size() - i) / fade;
        if (i < 400) g *= i / 400.0;
        pcm[i] = short(std::lround(std::clamp(mix.buf[i] * g, -1.0, 1.0) * 32767));
    }
    return pcm;
}

}  // namespace

void write_music(const std::string& root) {
    std::vector<short> pcm = compose();
    lame_global_flags* gf = lame_init();
    if (!gf) throw std::runtime_error("LAME cannot start");
    // Mono, 44.1 kHz, constant 112 kbit/s, with no VBR header and no automatic ID3 tag.
    lame_set_num_channels(gf, 1);
    lame_set_in_samplerate(gf, kRate);
    lame_set_out_samplerate(gf, kRate);
    lame_set_mode(gf, MONO);
    lame_set_VBR(gf, vbr_off);
    lame_set_brate(gf, 112);
    lame_set_quality(gf, 7);
    lame_set_bWriteVbrTag(gf, 0);
    lame_set_write_id3tag_automatic(gf, 0);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        throw std::runtime_error("LAME settings refused");
    }
    std::vector<unsigned char> mp3;
    // 64 frames of 1152 samples per call; the output buffer is 1.25 times the samples plus 7200
    // bytes, LAME's worst case.
    const int chunk = 1152 * 64;
    std::vector<unsigned char> out(size_t(1.25 * chunk + 7200));
    for (size_t i = 0; i < pcm.size(); i += chunk) {
        int n = int(std::min<size_t>(chunk, pcm.size() - i));
        int got =
            lame_encode_buffer(gf, pcm.data() + i, pcm.data() + i, n, out.data(), int(out.size()));
        // On an encoder error the loop stops; what was gathered is still flushed and written.
        if (got < 0) break;
        mp3.insert(mp3.end(), out.begin(), out.begin() + got);
    }
    int got = lame_encode_flush(gf, out.data(), int(out.size()));
    if (got > 0) mp3.insert(mp3.end(), out.begin(), out.begin() + got);
    lame_close(gf);

    std::string path = game_path(root, "Music\\Haru.mp3");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The final path is replaced only after the whole file is written; any failure throws before
    // the rename.
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    bool ok = std::fwrite(mp3.data(), 1, mp3.size(), f) == mp3.size();
    // fclose runs even when fwrite fell short, so the handle is always closed.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) throw std::runtime_error("cannot write " + path);
    std::filesystem::rename(tmp, path);
}

}  // namespace content
