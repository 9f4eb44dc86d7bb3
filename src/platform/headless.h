#pragma once
// A headless run of the game for tests and the script driver: a given game folder, the virtual
// clock, scripted answers to message boxes and the file dialog, sound commands recorded instead of
// played, and a settings store of its own.
#include <QString>
#include <deque>
#include <vector>

#include "platform/runtime.h"

namespace vb {

struct SoundCommand {
    QString screen, control, command, file;
};

class HeadlessSession {
public:
    // `configDir` holds the settings store; `timerSeconds` is what Randomize reads at the start.
    HeadlessSession(const QString& gameDir, const QString& configDir, double timerSeconds = 0.0);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Answers for the next message boxes (1 OK, 6 Yes, 7 No). A box with no answer waiting gets OK,
    // or No when it asks Yes or No, so nothing is ever destroyed by accident.
    void queueAnswer(int answer) { answers_.push_back(answer); }
    // The next file-dialog choice (empty for cancel).
    void queueFileChoice(const QString& path) { fileChoices_.push_back(path); }
    // Every message box shown since the last call.
    std::vector<MessageBoxShown> takeBoxes();
    // Every sound command sent so far, in order.
    std::vector<SoundCommand> sounds;

    void advance(qint64 ms);
    // The desktop the screens are laid out on, in pixels (the screen's own until set).
    void setDesktop(int width, int height);

private:
    std::deque<int> answers_;
    std::deque<QString> fileChoices_;
    size_t boxesRead_ = 0;
};

}  // namespace vb
