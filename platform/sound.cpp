// Sound playback through OpenAL: one device and context, one source per sound. The sound thread
// opens the device when the window starts (or at the first load), so the ending's first note
// does not wait for it; the device is paused while nothing plays, so it costs no processor.
// The same thread decodes each playing sound a few buffers ahead of its source and queues
// them, so a long tune holds under a second of samples instead of the whole tune, and its
// first note waits for one buffer, not for the whole file. A sound that has played to its
// end holds no buffers and no decoder until it is played again.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/runtime.h"
#include "platform/sound_decode.h"

namespace {

constexpr int kBuffers = 8;             // queued ahead of a playing source
constexpr size_t kBufferFrames = 4096;  // about 90 ms each at the usual rates
// Half a buffer: the queue never runs below seven buffers between two refills.
constexpr auto kRefillEvery = std::chrono::milliseconds(40);

struct Sound {
    std::string path;
    ALuint source = 0;
    // Asked for by the game thread, done by the sound thread.
    bool startWanted = false;
    bool stopWanted = false;
    // Set by the sound thread.
    bool settled = false;  // its first opening is over, with or without sound
    bool playable = false;
    long framesQueued = 0;        // since it last started from its start
    std::vector<ALuint> buffers;  // every buffer it holds
    std::vector<ALuint> unused;   // those of them not queued
    std::unique_ptr<RtSoundStream> stream;
    bool fresh = false;  // queued from its start, not yet played
    bool ended = false;  // the stream has given its last frame
};

struct Audio {
    std::mutex m;
    std::condition_variable work;     // wakes the sound thread
    std::condition_variable changed;  // wakes whoever waits on a sound
    bool pending = false;             // a request waits for the sound thread
    bool started = false;             // the sound thread runs
    bool opened = false;              // its opening of the device is over, with or without one
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCDEVICEPAUSESOFT pause = nullptr;  // null when the library cannot pause a device
    LPALCDEVICERESUMESOFT resume = nullptr;
    bool paused = false;
    int rate = 44100;
    std::vector<std::shared_ptr<Sound>> sounds;  // handle h is sounds[h - 1]
    std::vector<int16_t>* noted = nullptr;
};

Audio& audio() {
    static Audio* a = new Audio;  // never destroyed: the sound thread outlives main
    return *a;
}

void sound_thread();

// Starts the sound thread once, which opens the device; the caller holds the audio lock.
void start_audio(Audio& a) {
    if (a.started) return;
    a.started = true;
    std::thread(sound_thread).detach();
}

// Pauses or resumes the device's mixing, where the library can.
void set_paused(Audio& a, bool paused) {
    if (!a.pause || !a.resume || a.paused == paused) return;
    if (paused)
        a.pause(a.device);
    else
        a.resume(a.device);
    a.paused = paused;
}

// Opens the device and its context, paused; false when there is no device. Only the sound
// thread calls it, before anyone may read what it sets.
bool open_device(Audio& a) {
    a.device = alcOpenDevice(nullptr);
    if (!a.device) return false;
    // No effect sends: the game uses no effects, and each would cost every voice memory.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    a.context = alcCreateContext(a.device, attributes);
    if (!a.context || !alcMakeContextCurrent(a.context)) {
        if (a.context) alcDestroyContext(a.context);
        alcCloseDevice(a.device);
        a.context = nullptr;
        a.device = nullptr;
        return false;
    }
    ALCint freq = 0;
    alcGetIntegerv(a.device, ALC_FREQUENCY, 1, &freq);
    a.rate = freq > 0 ? freq : 44100;
    if (alcIsExtensionPresent(a.device, "ALC_SOFT_pause_device")) {
        a.pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(
            alcGetProcAddress(a.device, "alcDevicePauseSOFT"));
        a.resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(
            alcGetProcAddress(a.device, "alcDeviceResumeSOFT"));
    }
    set_paused(a, true);  // until the first play
    return true;
}

// Every call into the audio library holds the audio lock: its error flag is one for the whole
// context, so the sound thread and the game thread must not read it at the same time. The
// decoding itself runs with the lock released.

// Takes the next piece of the stream into an unused buffer and queues it; false when nothing
// was left to take or the library refused it.
bool queue_piece(Audio& a, Sound& s, std::unique_lock<std::mutex>& lk,
                 std::vector<int16_t>& piece) {
    if (s.ended || s.unused.empty() || !s.stream) return false;
    RtSoundStream* stream = s.stream.get();  // only this thread replaces or drops it
    const int channels = stream->channels();
    piece.resize(kBufferFrames * size_t(channels));
    lk.unlock();
    const size_t frames = stream->read(piece.data(), kBufferFrames);
    lk.lock();
    s.ended = frames < kBufferFrames;
    if (frames == 0) return false;
    const ALuint buffer = s.unused.back();
    alGetError();
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, piece.data(),
                 ALsizei(frames * size_t(channels) * sizeof(int16_t)), a.rate);
    alSourceQueueBuffers(s.source, 1, &buffer);
    if (alGetError() != AL_NO_ERROR) return false;
    s.unused.pop_back();
    s.framesQueued += long(frames);
    if (a.noted)
        a.noted->insert(a.noted->end(), piece.begin(), piece.begin() + long(frames) * channels);
    return true;
}

// Stops the source and gives back its buffers and decoder.
void release(Sound& s) {
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
    if (!s.buffers.empty()) alDeleteBuffers(ALsizei(s.buffers.size()), s.buffers.data());
    s.buffers.clear();
    s.unused.clear();
    s.stream.reset();
    s.fresh = false;
    s.ended = false;
}

// Opens the file from its start and queues its first buffer; false when it gives no sound.
bool start(Audio& a, Sound& s, std::unique_lock<std::mutex>& lk, std::vector<int16_t>& piece) {
    release(s);
    const std::string path = s.path;
    const int rate = a.rate;
    lk.unlock();
    auto stream = std::make_unique<RtSoundStream>();
    const bool opened = stream->open(path, rate);
    lk.lock();
    if (!opened) return false;
    s.buffers.resize(kBuffers);
    alGetError();
    alGenBuffers(kBuffers, s.buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        s.buffers.clear();
        return false;
    }
    s.unused = s.buffers;
    s.stream = std::move(stream);
    s.framesQueued = 0;
    if (!queue_piece(a, s, lk, piece)) {
        release(s);
        return false;
    }
    s.fresh = true;
    return true;
}

// Does what was asked of a sound and keeps its queue full; true while it plays a stream that
// needs refilling.
bool serve(Audio& a, Sound& s, std::unique_lock<std::mutex>& lk, std::vector<int16_t>& piece) {
    if (!s.settled) {
        s.playable = start(a, s, lk, piece);
        s.settled = true;
        a.changed.notify_all();
    }
    if (s.stopWanted) {
        s.stopWanted = false;
        s.startWanted = false;
        release(s);
    }
    if (!s.playable) {
        s.startWanted = false;  // no sound in the file: asked to play, it stays silent
        return false;
    }
    if (s.startWanted) {
        if (s.fresh || start(a, s, lk, piece)) {  // again from its start
            set_paused(a, false);
            alSourcePlay(s.source);
            s.fresh = false;
        }
        s.startWanted = false;  // only now: those waiting for the start see it done
    }
    if (!s.stream) return false;
    // The state is read before the buffers are taken back: a source that had stopped then has
    // played all it had, and playing it again cannot repeat a buffer.
    ALint state = AL_STOPPED, processed = 0;
    alGetSourcei(s.source, AL_SOURCE_STATE, &state);
    alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(s.source, 1, &buffer);
        s.unused.push_back(buffer);
    }
    while (queue_piece(a, s, lk, piece)) {}
    if (s.fresh || state == AL_PLAYING) return !s.fresh;
    if (s.unused.size() == s.buffers.size()) {  // played to its end
        release(s);
        return false;
    }
    set_paused(a, false);
    alSourcePlay(s.source);  // the queue ran dry before a refill: go on after the gap
    return true;
}

void sound_thread() {
    Audio& a = audio();
    const bool device = open_device(a);
    std::vector<int16_t> piece;
    std::unique_lock lk(a.m);
    a.opened = true;
    a.changed.notify_all();
    if (!device) return;  // silent: every load gives -1
    for (;;) {
        bool streaming = false;
        for (size_t i = 0; i < a.sounds.size(); ++i) {
            std::shared_ptr<Sound> s = a.sounds[i];  // the list may grow while unlocked
            streaming |= serve(a, *s, lk, piece);
        }
        if (!streaming) set_paused(a, true);  // nothing plays
        a.changed.notify_all();
        if (streaming)
            a.work.wait_for(lk, kRefillEvery, [&] { return a.pending; });
        else
            a.work.wait(lk, [&] { return a.pending; });
        a.pending = false;
    }
}

std::shared_ptr<Sound> find(int handle) {
    Audio& a = audio();
    if (handle < 1 || size_t(handle) > a.sounds.size()) return nullptr;
    return a.sounds[size_t(handle) - 1];
}

void ask(Audio& a) {
    a.pending = true;
    a.work.notify_one();
}

}  // namespace

int rt_sound_load(std::string_view name) {
    rt_backend().sound_requested("load " + std::string(name));
    if (!rt_backend().plays_sound()) return -1;
    std::string path = rt_native_path(name);
    struct stat st {};
    // A missing file (or a folder) is silent.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(path.c_str(), R_OK) != 0)
        return -1;
    Audio& a = audio();
    std::unique_lock lk(a.m);
    start_audio(a);
    a.changed.wait(lk, [&] { return a.opened; });  // an opening begun early is waited for
    if (!a.context) return -1;

    auto sound = std::make_shared<Sound>();
    sound->path = path;
    alGetError();
    alGenSources(1, &sound->source);
    if (alGetError() != AL_NO_ERROR) return -1;
    alSourcei(sound->source, AL_LOOPING, AL_FALSE);
    a.sounds.push_back(sound);
    ask(a);  // opened and its first buffer queued on the sound thread
    return int(a.sounds.size());
}

void rt_sound_play(int handle) {
    rt_backend().sound_requested("play " + std::to_string(handle));
    Audio& a = audio();
    std::lock_guard lk(a.m);
    std::shared_ptr<Sound> sound = find(handle);
    if (!sound || (sound->settled && !sound->playable)) return;
    sound->startWanted = true;  // from its start, also when it plays already
    ask(a);
}

bool rt_sound_wait_decoded(int handle) {
    Audio& a = audio();
    std::unique_lock lk(a.m);
    std::shared_ptr<Sound> sound = find(handle);
    if (!sound) return false;
    a.changed.wait(lk, [&] { return sound->settled && !sound->startWanted; });
    return sound->playable;
}

void rt_sound_stop(int handle) {
    Audio& a = audio();
    std::unique_lock lk(a.m);
    std::shared_ptr<Sound> sound = find(handle);
    if (!sound) return;
    sound->stopWanted = true;
    ask(a);
    a.changed.wait(lk, [&] { return !sound->stopWanted; });
}

RtSoundStatus rt_sound_status(int handle) {
    Audio& a = audio();
    std::lock_guard lk(a.m);
    RtSoundStatus status;
    std::shared_ptr<Sound> sound = find(handle);
    if (!sound) return status;
    ALint state = AL_STOPPED;
    alGetSourcei(sound->source, AL_SOURCE_STATE, &state);
    status.playing = state == AL_PLAYING;
    status.streaming = sound->stream != nullptr;
    status.buffers = int(sound->buffers.size());
    status.framesQueued = sound->framesQueued;
    status.rate = a.rate;
    status.devicePaused = a.paused;
    return status;
}

void rt_sound_open_early() {
    Audio& a = audio();
    std::lock_guard lk(a.m);
    start_audio(a);
}

void rt_note_sound_buffers(std::vector<int16_t>* samples) {
    Audio& a = audio();
    std::lock_guard lk(a.m);
    a.noted = samples;
}
