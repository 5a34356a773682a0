// Sound playback through OpenAL: one device and context opened at the first load, one buffer
// and source per sound. A sound decodes on its own thread so playing never waits for it.
#include "platform/backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime.h"
#include "platform/sound_decode.h"

namespace {

struct Sound {
    std::mutex m;
    std::condition_variable settled;
    ALuint source = 0, buffer = 0;
    bool done = false;  // decoding ended, with or without sound
    bool playable = false;
    bool playWanted = false;
};

struct Audio {
    std::mutex m;
    bool tried = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    int rate = 44100;
    std::vector<std::shared_ptr<Sound>> sounds;  // handle h is sounds[h - 1]
};

Audio& audio() {
    static Audio* a = new Audio;  // never destroyed: decoding threads may outlive main
    return *a;
}

// Opens the device once; false when there is none (a headless machine).
bool open_device(Audio& a) {
    if (a.tried) return a.context != nullptr;
    a.tried = true;
    a.device = alcOpenDevice(nullptr);
    if (!a.device) return false;
    a.context = alcCreateContext(a.device, nullptr);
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
    return true;
}

// Every call into the audio library holds the audio lock: its error flag is one for the whole
// context, so the decoding threads and the game thread must not read it at the same time.
void decode_into(const std::shared_ptr<Sound>& sound, const std::string& path, int rate) {
    RtDecodedSound pcm;
    bool ok = false;
    try {
        ok = rt_decode_sound_file(path, pcm) && rt_resample_sound(pcm, rate) && !pcm.samples.empty();
    } catch (const std::exception&) {
        ok = false;  // out of memory on a huge file: that sound stays silent
    }
    Audio& a = audio();
    std::scoped_lock lk(a.m, sound->m);
    if (ok) {
        alGetError();
        alBufferData(sound->buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     pcm.samples.data(), ALsizei(pcm.samples.size() * sizeof(int16_t)), pcm.rate);
        alSourcei(sound->source, AL_BUFFER, ALint(sound->buffer));
        sound->playable = alGetError() == AL_NO_ERROR;
        if (sound->playable && sound->playWanted) alSourcePlay(sound->source);
    }
    sound->done = true;
    sound->settled.notify_all();
}

std::shared_ptr<Sound> find(int handle) {
    Audio& a = audio();
    std::lock_guard lk(a.m);
    if (handle < 1 || size_t(handle) > a.sounds.size()) return nullptr;
    return a.sounds[size_t(handle) - 1];
}

}  // namespace

int rt_sound_load(std::string_view name) {
    rt_backend().sound_requested("load " + std::string(name));
    if (!rt_backend().plays_sound()) return -1;
    std::string path = rt_native_path(name);
    struct stat st{};
    // A missing file (or a folder) is silent.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(path.c_str(), R_OK) != 0)
        return -1;
    Audio& a = audio();
    std::lock_guard lk(a.m);
    if (!open_device(a)) return -1;

    auto sound = std::make_shared<Sound>();
    alGetError();
    alGenSources(1, &sound->source);
    alGenBuffers(1, &sound->buffer);
    if (alGetError() != AL_NO_ERROR) return -1;
    alSourcei(sound->source, AL_LOOPING, AL_FALSE);
    a.sounds.push_back(sound);
    std::thread(decode_into, sound, path, a.rate).detach();
    return int(a.sounds.size());
}

void rt_sound_play(int handle) {
    rt_backend().sound_requested("play " + std::to_string(handle));
    std::shared_ptr<Sound> sound = find(handle);
    if (!sound) return;
    std::scoped_lock lk(audio().m, sound->m);
    if (sound->playable) {
        alSourcePlay(sound->source);  // a playing source restarts from its start
    } else if (!sound->done) {
        sound->playWanted = true;  // starts as soon as it is decoded
    }
}

bool rt_sound_wait_decoded(int handle) {
    std::shared_ptr<Sound> sound = find(handle);
    if (!sound) return false;
    std::unique_lock lk(sound->m);
    sound->settled.wait(lk, [&] { return sound->done; });
    return sound->playable;
}
