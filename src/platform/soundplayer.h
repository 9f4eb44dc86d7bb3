#pragma once
// The real player behind vb::MMControl. It lives in the game's module varhelin-sound.so, beside the
// executable, and is loaded with the first sound: Qt Multimedia and what it brings (PulseAudio, the
// codecs, Qt Network) are a third of the game's libraries, and the game starts without them.
#include <QString>

namespace vb {

enum MciModes { mciModeNotOpen = 524, mciModeStop = 525, mciModePlay = 526 };

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // False when no sound server (or device) answers: nothing can be heard.
    virtual bool hasOutput() const = 0;
    // A file on disk; an empty name opens nothing, and the player counts as failed.
    virtual void open(const QString& file) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
    // 524 not open, 525 stopped (also at the end of the sound or after any playing error), 526 playing.
    virtual int mode() const = 0;
};

// The module's entry point: a new player, owned by the caller.
using NewSoundPlayer = SoundPlayer*();
inline constexpr char kNewSoundPlayer[] = "varhelinNewSoundPlayer";

}  // namespace vb
