// The module varhelin-sound: vb::SoundPlayer on Qt Multimedia (QMediaPlayer with GStreamer).
#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/soundplayer.h"

namespace {

Q_LOGGING_CATEGORY(lcSound, "varhelin.sound")

// A machine without a sound server plays nothing and reports no error (the game says once why); a
// player that failed or reached the end counts as stopped, whatever state Qt is left in.
class MediaPlayer final : public vb::SoundPlayer {
public:
    MediaPlayer() {
        media_.setAudioOutput(&output_);
        QObject::connect(&media_, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& text) {
            failed_ = true;
            const QString file = media_.source().toLocalFile();
            // Without a sound server every file fails; the game has said why once already.
            if (QFileInfo::exists(file) && hasOutput())
                qCWarning(lcSound).noquote() << "Varhelin: cannot play" << file + ":" << text
                                             << "(GStreamer's decoders come with the Debian package gstreamer1.0-plugins-good)";
        });
    }
    bool hasOutput() const override { return !QMediaDevices::audioOutputs().isEmpty(); }
    void open(const QString& file) override {
        failed_ = file.isEmpty();
        open_ = true;
        // Cleared first: Qt keeps a source set again as it is, failed, instead of loading it afresh.
        media_.setSource(QUrl());
        media_.setSource(file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file));
    }
    void play() override {
        if (open_ && !failed_) media_.play();
    }
    void stop() override { media_.stop(); }
    void close() override {
        media_.stop();
        media_.setSource(QUrl());
        open_ = false;
        failed_ = false;
    }
    int mode() const override {
        if (!open_) return vb::mciModeNotOpen;
        if (failed_) return vb::mciModeStop;
        const auto status = media_.mediaStatus();
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) return vb::mciModeStop;
        return media_.playbackState() == QMediaPlayer::PlayingState ? vb::mciModePlay : vb::mciModeStop;
    }

private:
    QMediaPlayer media_;
    QAudioOutput output_;
    bool open_ = false;
    bool failed_ = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT vb::SoundPlayer* varhelinNewSoundPlayer() { return new MediaPlayer; }
