#include "platform/sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/picture.h"
#include "platform/qt_bridge.h"

namespace platform {

struct LoopingSoundImpl {
    std::string path;
    bool exists = false;
    bool playing = false;
    std::unique_ptr<QSoundEffect> effect;
};

LoopingSound::LoopingSound(const std::string& carriedPath) : d_(std::make_unique<LoopingSoundImpl>()) {
    d_->path = carriedPath;
    while (!d_->path.empty() && d_->path.front() == '/') d_->path.erase(d_->path.begin());
    d_->exists = CarriedExists(d_->path);
}

LoopingSound::~LoopingSound() {
    if (d_->effect) d_->effect->stop();
}

void LoopingSound::PlayLoop() {
    if (d_->playing) return;
    d_->playing = true;
    if (!d_->exists) return;
    // The sound device is opened only when there is one: a machine without audio (and every
    // headless test run) stays silent instead of waiting on a missing device.
    if (!d_->effect) {
        if (QMediaDevices::audioOutputs().isEmpty()) return;
        d_->effect = std::make_unique<QSoundEffect>();
        d_->effect->setSource(QUrl(Q("qrc:/" + d_->path)));
        d_->effect->setLoopCount(QSoundEffect::Infinite);
    }
    d_->effect->play();
}

void LoopingSound::Stop() {
    d_->playing = false;
    if (d_->effect) d_->effect->stop();
}

bool LoopingSound::IsPlaying() const {
    return d_->playing;
}
bool LoopingSound::Exists() const {
    return d_->exists;
}

}  // namespace platform
