// Sound: plays wave files one after the other. Where the machine has no audio output it plays nothing
// and reports no error.
#pragma once

#include <QObject>
#include <QSoundEffect>
#include <QString>
#include <deque>
#include <filesystem>
#include <functional>

namespace zarna {

class Sound : public QObject {
    Q_OBJECT

  public:
    explicit Sound(QObject* parent = nullptr);

    // Queues the file behind those not yet played.
    void Play(const std::filesystem::path& file);
    // Drops the files not yet played and stops the one playing.
    void Stop();
    // Nothing playing and nothing queued.
    bool Idle() const { return !effect_ && queue_.empty(); }

    // A file could not be decoded or played; the queue is dropped.
    std::function<void(const QString& file)> OnError;

  private:
    void PlayNext();
    void StatusChanged();
    void PlayingChanged();

    std::deque<QString> queue_;
    QSoundEffect* effect_ = nullptr;
};

// The machine has an audio output to play on.
bool HasAudioOutput();

}  // namespace zarna
