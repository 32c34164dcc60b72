/*
 * Hands out a QSoundEffect as an opaque pointer that the caller owns from opening until closing.
 */
#include "platform/audio/audio_module.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

// Keeps the entry points findable by name even under hidden default visibility.
#define QUORVANE_AUDIO_EXPORT __attribute__((visibility("default")))

extern "C" {

QUORVANE_AUDIO_EXPORT void* QuorvaneOpenLoop(const char* url) {
    if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
    auto* effect = new QSoundEffect;
    effect->setSource(QUrl(QString::fromUtf8(url)));
    effect->setLoopCount(QSoundEffect::Infinite);
    return effect;
}

QUORVANE_AUDIO_EXPORT void QuorvanePlayLoop(void* loop) {
    static_cast<QSoundEffect*>(loop)->play();
}

QUORVANE_AUDIO_EXPORT void QuorvaneStopLoop(void* loop) {
    static_cast<QSoundEffect*>(loop)->stop();
}

QUORVANE_AUDIO_EXPORT void QuorvaneCloseLoop(void* loop) {
    // Deleting null does nothing, whereas play and stop need a non-null loop.
    delete static_cast<QSoundEffect*>(loop);
}
}
