#include "numbers/NotificationSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <atomic>

#include "ui/WindowThread.h"

namespace lz {
namespace {

constexpr int kWavHeaderBytes = 44;

std::atomic<int> requests{0};

QAudioFormat ChimeFormat() {
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Runs on the window thread: audio objects need its event loop. The sink and its buffer
// delete themselves once the chime has played out (or the device went away).
void StartChime() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = ChimeFormat();
    if (device.isNull() || !device.isFormatSupported(format)) return;

    auto* sink = new QAudioSink(device, format, QCoreApplication::instance());
    auto* samples = new QBuffer(sink);
    samples->setData(NotificationSoundWav().mid(kWavHeaderBytes));
    samples->open(QIODevice::ReadOnly);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            sink->disconnect(sink);  // stop() reports once more
            sink->stop();
            sink->deleteLater();
        }
    });
    sink->start(samples);
}

}  // namespace

void PlayNotificationSound() {
    ++requests;
    if (QCoreApplication::instance()) {
        ui::PostToWindowThread(&StartChime);
    }
}

int NotificationSoundRequests() {
    return requests.load();
}

}  // namespace lz
