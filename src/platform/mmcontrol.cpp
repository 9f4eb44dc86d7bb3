#include "platform/mmcontrol.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <cstring>
#include <dlfcn.h>

#include "platform/paths.h"

namespace vb {

namespace {
std::function<void(const MMControl&, const QString&)>& recorder() {
    static std::function<void(const MMControl&, const QString&)> r;
    return r;
}

QtMessageHandler nextHandler = nullptr;

void onceForMediaWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt's audio devices say so when no sound server answers; newSoundPlayer tells the player why.
    if (message == QLatin1String("PulseAudioService: pa_context_connect() failed")) return;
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

// The module beside the executable, opened by its exact name: QLibrary would also try other names
// and word its failure in the catalogue's language, not in the game's terminal lines' English.
NewSoundPlayer* soundModule() {
    const QString path = GameDir() + "/varhelin-sound.so";
    if (!QFile::exists(path)) {
        qWarning("Varhelin: plays without sound: %s is missing.", qPrintable(path));
        return nullptr;
    }
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? dlsym(module, kNewSoundPlayer) : nullptr;
    if (!entry) qWarning("Varhelin: plays without sound: %s cannot be loaded (%s).", qPrintable(path), dlerror());
    return reinterpret_cast<NewSoundPlayer*>(entry);
}

// The real player from the module, or none (said once) when it cannot be had.
std::unique_ptr<SoundPlayer> newSoundPlayer() {
    static NewSoundPlayer* const create = soundModule();
    if (!create) return nullptr;
    std::unique_ptr<SoundPlayer> player(create());
    // Without a sound server Qt's media stack warns three ways about one cause, and again at every
    // sound: the game says it once, instead.
    static bool told = false;
    if (!told && !player->hasOutput()) {
        told = true;
        qWarning("Varhelin: no sound server (PulseAudio or PipeWire) answers; the game goes on without sound.");
        QLoggingCategory::setFilterRules("qt.multimedia*.warning=false");
    }
    return player;
}

}  // namespace

void MMControl::warnOnce() {
    const QtMessageHandler current = qInstallMessageHandler(onceForMediaWarnings);
    if (current != onceForMediaWarnings) nextHandler = current;
}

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
    if (!player_) {
        warnOnce();
        player_ = newSoundPlayer();
        if (!player_) return;
    }
    if (cmd.compare("Open", Qt::CaseInsensitive) == 0) player_->open(fileName_.isEmpty() ? QString() : resolvePath(fileName_));
    else if (cmd.compare("Play", Qt::CaseInsensitive) == 0) player_->play();
    else if (cmd.compare("Stop", Qt::CaseInsensitive) == 0) player_->stop();
    else if (cmd.compare("Close", Qt::CaseInsensitive) == 0) player_->close();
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
