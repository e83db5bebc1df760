#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
#include <thread>

#include "numbers/NotificationSound.h"

namespace lz {
namespace {

constexpr int kHeaderBytes = 44;
constexpr int kFrameBytes = 4;
constexpr int kSampleRate = 22050;

quint32 Le32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 Le16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
qint16 Sample(const QByteArray& wav, int frame, int channel) {
    return qFromLittleEndian<qint16>(wav.constData() + kHeaderBytes + frame * kFrameBytes + channel * 2);
}

TEST(NotificationSoundTest, IsAPcmWaveOfTheAgreedShape) {
    const QByteArray& wav = NotificationSoundWav();
    ASSERT_EQ(wav.size(), kHeaderBytes + 350000);
    EXPECT_EQ(wav.mid(0, 4), "RIFF");
    EXPECT_EQ(Le32(wav, 4), 36u + 350000u);
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le32(wav, 16), 16u);
    EXPECT_EQ(Le16(wav, 20), 1) << "PCM";
    EXPECT_EQ(Le16(wav, 22), 2) << "channels";
    EXPECT_EQ(Le32(wav, 24), 22050u);
    EXPECT_EQ(Le32(wav, 28), 22050u * 4u) << "bytes per second";
    EXPECT_EQ(Le16(wav, 32), 4) << "block align";
    EXPECT_EQ(Le16(wav, 34), 16) << "bits per sample";
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(Le32(wav, 40), 350000u);
}

TEST(NotificationSoundTest, SoundsForTheFirstTwoPointEightSecondsThenIsSilent) {
    const QByteArray& wav = NotificationSoundWav();
    const int frames = 350000 / kFrameBytes;
    const int audibleEnd = kSampleRate * 28 / 10;
    int loudest = 0;
    int loudestAfter = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const int level = std::abs(static_cast<int>(Sample(wav, frame, 0)));
        EXPECT_EQ(Sample(wav, frame, 0), Sample(wav, frame, 1));
        if (frame < audibleEnd) {
            loudest = std::max(loudest, level);
        } else {
            loudestAfter = std::max(loudestAfter, level);
        }
    }
    EXPECT_GT(loudest, 32767 / 4) << "clearly audible";
    EXPECT_LT(loudest, 32767) << "never clipped";
    EXPECT_EQ(loudestAfter, 0);
    // Still ringing in its last half second of sound, not cut off early.
    int lateLevel = 0;
    for (int frame = audibleEnd - kSampleRate / 2; frame < audibleEnd - kSampleRate / 4; ++frame) {
        lateLevel = std::max(lateLevel, std::abs(static_cast<int>(Sample(wav, frame, 0))));
    }
    EXPECT_GT(lateLevel, 0);
}

TEST(NotificationSoundTest, PlayingFromAWorkerCountsOnceAndNeedsNoAudioDevice) {
    const int before = NotificationSoundRequests();
    std::thread worker([] { PlayNotificationSound(); });
    worker.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(NotificationSoundRequests(), before + 1);
}

}  // namespace
}  // namespace lz
