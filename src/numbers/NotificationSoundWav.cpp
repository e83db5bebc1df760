#include <QtEndian>
#include <cmath>
#include <numbers>

#include "numbers/NotificationSound.h"

namespace lz {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kChannels = 2;
constexpr int kBitsPerSample = 16;
constexpr int kDataBytes = 350000;
constexpr int kFrameBytes = kChannels * kBitsPerSample / 8;
constexpr int kFrames = kDataBytes / kFrameBytes;
constexpr double kAudibleSeconds = 2.8;

// A two-note "ding-dong" on a bell-like tone: a few inharmonic partials, each dying away
// on its own, the second note a major third below the first.
struct Note {
    double startSeconds;
    double frequency;
    double loudness;
};
constexpr Note kNotes[] = {{0.0, 1318.51, 0.55}, {0.42, 1046.50, 0.6}};
struct Partial {
    double ratio;
    double loudness;
    double decayPerSecond;
};
constexpr Partial kPartials[] = {{1.0, 1.0, 1.4}, {2.0, 0.35, 2.8}, {2.76, 0.18, 4.5}, {5.4, 0.06, 8.0}};

double ChimeAt(double seconds) {
    if (seconds >= kAudibleSeconds) return 0.0;
    double value = 0.0;
    for (const Note& note : kNotes) {
        const double t = seconds - note.startSeconds;
        if (t < 0.0) continue;
        const double attack = std::min(1.0, t / 0.004);  // a few ms, so the note starts without a click
        for (const Partial& partial : kPartials) {
            value += note.loudness * partial.loudness * attack * std::exp(-partial.decayPerSecond * t) *
                     std::sin(2.0 * std::numbers::pi * note.frequency * partial.ratio * t);
        }
    }
    // The last 0.3 s fade to silence, so the sound ends without a click at 2.8 s.
    const double fadeStart = kAudibleSeconds - 0.3;
    if (seconds > fadeStart) value *= (kAudibleSeconds - seconds) / 0.3;
    return value * 0.45;
}

void PutLe16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void PutLe32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

QByteArray BuildWav() {
    QByteArray wav;
    wav.reserve(44 + kDataBytes);
    wav.append("RIFF");
    PutLe32(wav, 36 + kDataBytes);
    wav.append("WAVEfmt ");
    PutLe32(wav, 16);
    PutLe16(wav, 1);  // PCM
    PutLe16(wav, kChannels);
    PutLe32(wav, kSampleRate);
    PutLe32(wav, kSampleRate * kFrameBytes);
    PutLe16(wav, kFrameBytes);
    PutLe16(wav, kBitsPerSample);
    wav.append("data");
    PutLe32(wav, kDataBytes);
    for (int frame = 0; frame < kFrames; ++frame) {
        const double sample = std::clamp(ChimeAt(static_cast<double>(frame) / kSampleRate), -1.0, 1.0);
        const auto value = static_cast<qint16>(std::lround(sample * 32767.0));
        for (int channel = 0; channel < kChannels; ++channel) PutLe16(wav, static_cast<quint16>(value));
    }
    return wav;
}

}  // namespace

const QByteArray& NotificationSoundWav() {
    static const QByteArray wav = BuildWav();
    return wav;
}

}  // namespace lz
