#pragma once

#include <QByteArray>

namespace lz {

// The chime played for every SMS received: a PCM WAV image of 22,050 Hz, 16-bit, two
// channels and 350,000 data bytes, audible for its first 2.8 seconds.
const QByteArray& NotificationSoundWav();

// Starts the chime and returns at once; callable from any thread. A machine without
// audio output plays nothing and reports nothing.
void PlayNotificationSound();

// How many times the chime was asked for since the program started (audio or not).
int NotificationSoundRequests();

}  // namespace lz
