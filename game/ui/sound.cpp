#include "game/ui/sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

namespace zarna {

bool HasAudioOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }

Sound::Sound(QObject* parent) : QObject(parent) {}

void Sound::Play(const std::filesystem::path& file) {
    if (!HasAudioOutput()) return;
    queue_.push_back(QString::fromStdString(file.string()));
    if (!effect_) PlayNext();
}

void Sound::Stop() {
    queue_.clear();
    if (effect_) {
        effect_->disconnect(this);
        effect_->stop();
        effect_->deleteLater();
        effect_ = nullptr;
    }
}

void Sound::PlayNext() {
    if (effect_) effect_->deleteLater();
    effect_ = nullptr;
    if (queue_.empty()) return;
    effect_ = new QSoundEffect(this);
    connect(effect_, &QSoundEffect::statusChanged, this, &Sound::StatusChanged);
    connect(effect_, &QSoundEffect::playingChanged, this, &Sound::PlayingChanged);
    effect_->setSource(QUrl::fromLocalFile(queue_.front()));
}

void Sound::StatusChanged() {
    if (!effect_) return;
    if (effect_->status() == QSoundEffect::Ready) {
        effect_->play();
    } else if (effect_->status() == QSoundEffect::Error) {
        const QString file = queue_.front();
        Stop();
        if (OnError) OnError(file);
    }
}

void Sound::PlayingChanged() {
    if (!effect_ || effect_->isPlaying()) return;
    queue_.pop_front();
    PlayNext();
}

}  // namespace zarna
