#pragma once
// The multimedia player of the fight sounds and the background song, driven by command strings.
#include <QString>
#include <functional>
#include <memory>

#include "platform/control.h"
#include "platform/soundplayer.h"

namespace vb {

class MMControl : public Control {
public:
    MMControl(Form& form, Control* container, const QString& name);
    ~MMControl() override;
    QString kind() const override { return "MMControl"; }

    const QString& FileName() const { return fileName_; }
    void setFileName(const QString& file) { fileName_ = file; }
    // Carries out "Open", "Play", "Stop" or "Close" at once; "Play" returns while the sound plays on.
    void setCommand(const QString& command);
    bool Notify() const { return notify_; }
    void setNotify(bool on) { notify_ = on; }
    bool Wait() const { return wait_; }
    void setWait(bool on) { wait_ = on; }
    // 524 not open, 525 stopped (also at the end of the sound or after any playing error), 526 playing.
    int Mode() const;

    std::optional<QString> property(const QString& name) const override;

    // Tests and the driver record the commands instead of playing: each call gets the command and
    // the file name. While a recorder is set, nothing plays and "Play" runs until told to end.
    static void setRecorder(std::function<void(const MMControl&, const QString& command)> recorder);
    // Recorded playing only: the sound has reached its end.
    void endOfSound();

    // Without a sound server the media backend warns at every sound, and the music loop restarts its
    // song every second: from here on each distinct warning of the media backend (and of the player
    // itself, "varhelin.sound") is logged once. The real player calls it; it goes on top of whatever
    // message handler is installed when called.
    static void warnOnce();

private:
    QString fileName_;
    bool notify_ = false, wait_ = false;
    int recordedMode_ = mciModeNotOpen;
    std::unique_ptr<SoundPlayer> player_;
};

}  // namespace vb
