#pragma once
// The script driver: plays the game headless, one step per line. The first step it cannot carry out
// stops it with a message naming the line.
#include <QSize>
#include <QString>
#include <QTextStream>
#include <memory>
#include <stdexcept>

#include "platform/headless.h"

namespace vb {
class Control;
class Form;
}  // namespace vb

struct StepFailed : std::runtime_error {
    explicit StepFailed(const QString& why) : std::runtime_error(why.toStdString()) {}
};

class Driver {
public:
    explicit Driver(QTextStream& out) : out_(out) {}
    // Carries out one line of a script; throws StepFailed when it cannot.
    void step(const QString& line);

private:
    struct Target {
        vb::Form* screen = nullptr;
        vb::Control* control = nullptr;
        QString property;
    };
    vb::HeadlessSession& session();
    vb::Form& shownScreen(const QString& name);
    // "Form.Control", "Form.Control(i)", optionally followed by ".Property" when `withProperty`.
    Target resolve(const QString& path, bool withProperty, bool loadScreen);
    vb::Control& reachable(const QString& path);

    void startGame(const QString& dir);
    void print(const QString& path);
    void set(const QString& path, const QString& value);
    void shot(const QString& screen, const QString& file);
    void files();

    QTextStream& out_;
    std::unique_ptr<vb::HeadlessSession> session_;
    QString gameDir_;
    QSize desktop_;  // pixels; the screen's own when empty
};
