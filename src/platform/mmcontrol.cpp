#include "platform/mmcontrol.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QMutex>
#include <QSet>
#include <QUrl>
#include <cstring>

#include "platform/paths.h"

namespace vb {

namespace {
std::function<void(const MMControl&, const QString&)>& recorder() {
    static std::function<void(const MMControl&, const QString&)> r;
    return r;
}
Q_LOGGING_CATEGORY(lcSound, "varhelin.sound")

QtMessageHandler nextHandler = nullptr;

void onceForMediaWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && context.category &&
        (std::strncmp(context.category, "qt.multimedia", 13) == 0 || std::strcmp(context.category, "varhelin.sound") == 0)) {
        static QMutex mutex;
        static QSet<QString> logged;
        const QMutexLocker locker(&mutex);
        const QString key = QString::fromLatin1(context.category) + ' ' + message;
        if (logged.contains(key)) return;
        logged.insert(key);
    }
    if (nextHandler) nextHandler(type, context, message);
}

}  // namespace

void MMControl::warnOnce() {
    const QtMessageHandler current = qInstallMessageHandler(onceForMediaWarnings);
    if (current != onceForMediaWarnings) nextHandler = current;
}

// The real player. A machine without an audio device plays nothing and reports nothing; a player
// that failed or reached the end counts as stopped, whatever state Qt is left in.
struct MMControl::Player {
    QMediaPlayer media;
    QAudioOutput output;
    bool open = false;
    bool failed = false;
    Player() {
        warnOnce();
        media.setAudioOutput(&output);
        QObject::connect(&media, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& text) {
            failed = true;
            const QString file = media.source().toLocalFile();
            if (QFileInfo::exists(file))
                qCWarning(lcSound).noquote() << "Varhelin: cannot play" << file + ":" << text
                                             << "(GStreamer's decoders come with the Debian package gstreamer1.0-plugins-good)";
        });
    }
    int mode() const {
        if (!open) return mciModeNotOpen;
        if (failed) return mciModeStop;
        const auto status = media.mediaStatus();
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) return mciModeStop;
        return media.playbackState() == QMediaPlayer::PlayingState ? mciModePlay : mciModeStop;
    }
};

MMControl::MMControl(Form& form, Control* container, const QString& name) : Control(form, container, name) {
    setVisible(false);
}

MMControl::~MMControl() = default;

void MMControl::setRecorder(std::function<void(const MMControl&, const QString&)> r) { recorder() = std::move(r); }

void MMControl::setCommand(const QString& command) {
    const QString cmd = command.trimmed();
    if (recorder()) {
        recorder()(*this, cmd);
        if (cmd.compare("Open", Qt::CaseInsensitive) == 0) recordedMode_ = mciModeStop;
        else if (cmd.compare("Play", Qt::CaseInsensitive) == 0 && recordedMode_ != mciModeNotOpen) recordedMode_ = mciModePlay;
        else if (cmd.compare("Stop", Qt::CaseInsensitive) == 0 && recordedMode_ != mciModeNotOpen) recordedMode_ = mciModeStop;
        else if (cmd.compare("Close", Qt::CaseInsensitive) == 0) recordedMode_ = mciModeNotOpen;
        return;
    }
    if (!player_) player_ = std::make_unique<Player>();
    Player& p = *player_;
    if (cmd.compare("Open", Qt::CaseInsensitive) == 0) {
        p.failed = false;
        p.open = true;
        // Cleared first: Qt keeps a source set again as it is, failed, instead of loading it afresh.
        p.media.setSource(QUrl());
        p.media.setSource(fileName_.isEmpty() ? QUrl() : QUrl::fromLocalFile(resolvePath(fileName_)));
        if (fileName_.isEmpty()) p.failed = true;
    } else if (cmd.compare("Play", Qt::CaseInsensitive) == 0) {
        if (p.open && !p.failed) p.media.play();
    } else if (cmd.compare("Stop", Qt::CaseInsensitive) == 0) {
        p.media.stop();
    } else if (cmd.compare("Close", Qt::CaseInsensitive) == 0) {
        p.media.stop();
        p.media.setSource(QUrl());
        p.open = false;
        p.failed = false;
    }
}

int MMControl::Mode() const {
    if (recorder()) return recordedMode_;
    return player_ ? player_->mode() : int(mciModeNotOpen);
}

void MMControl::endOfSound() {
    if (recordedMode_ == mciModePlay) recordedMode_ = mciModeStop;
}

std::optional<QString> MMControl::property(const QString& name) const {
    if (name == "FileName") return fileName_;
    if (name == "Mode") return QString::number(Mode());
    return Control::property(name);
}

}  // namespace vb
