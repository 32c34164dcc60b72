#include "platform/sound.h"

#include <QCoreApplication>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/audio/audio_module.h"
#include "platform/canvas/picture.h"
#include "platform/qt_bridge.h"
#include "platform/shared_library.h"

namespace platform {
namespace {

// The sound device's library beside the program, opened on the first sound played and kept;
// every entry is null when it is missing, and the sound is then silent.
struct AudioModule {
    decltype(&QuorvaneOpenLoop) open = nullptr;
    decltype(&QuorvanePlayLoop) play = nullptr;
    decltype(&QuorvaneStopLoop) stop = nullptr;
    decltype(&QuorvaneCloseLoop) close = nullptr;
};

const AudioModule& Audio() {
    static const AudioModule module = [] {
        AudioModule m;
        if (!QCoreApplication::instance()) return m;
        const std::string library = S(QCoreApplication::applicationDirPath()) + "/libquorvane_audio.so";
        auto get = [&](auto& fn, const char* name) {
            return SharedLibraryFunction(library.c_str(), name, fn);
        };
        if (!(get(m.open, "QuorvaneOpenLoop") && get(m.play, "QuorvanePlayLoop") &&
              get(m.stop, "QuorvaneStopLoop") && get(m.close, "QuorvaneCloseLoop")))
            m = AudioModule{};
        return m;
    }();
    return module;
}

}  // namespace

struct LoopingSoundImpl {
    std::string path;
    bool exists = false;
    bool playing = false;
    bool waiting = false;  // for the first paint, to open the sound device
    void* loop = nullptr;  // made by the sound device's library on the first play
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    void Start() {
        // The sound device is opened only when there is one: a machine without audio (and every
        // headless test run) stays silent instead of waiting on a missing device.
        if (!loop) {
            if (!Audio().open) return;
            loop = Audio().open(("qrc:/" + path).c_str());
            if (!loop) return;
        }
        Audio().play(loop);
    }
};

LoopingSound::LoopingSound(const std::string& carriedPath) : d_(std::make_unique<LoopingSoundImpl>()) {
    d_->path = carriedPath;
    while (!d_->path.empty() && d_->path.front() == '/') d_->path.erase(d_->path.begin());
    d_->exists = CarriedExists(d_->path);
}

LoopingSound::~LoopingSound() {
    if (d_->loop) {
        Audio().stop(d_->loop);
        Audio().close(d_->loop);
    }
}

void LoopingSound::PlayLoop() {
    if (d_->playing) return;
    d_->playing = true;
    if (!d_->exists || d_->waiting) return;
    if (d_->loop) {
        Audio().play(d_->loop);
        return;
    }
    // Opening the sound device loads the multimedia libraries: a sound asked for while the
    // program starts (a bell ringing in the file it opens) waits until its window is up.
    d_->waiting = true;
    AfterFirstPaint([alive = std::weak_ptr<bool>(d_->alive), d = d_.get()] {
        if (alive.expired()) return;
        d->waiting = false;
        if (d->playing) d->Start();
    });
}

void LoopingSound::Stop() {
    d_->playing = false;
    if (d_->loop) Audio().stop(d_->loop);
}

bool LoopingSound::IsPlaying() const {
    return d_->playing;
}
bool LoopingSound::Exists() const {
    return d_->exists;
}

}  // namespace platform
