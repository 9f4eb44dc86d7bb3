/*
 * Finds an X display number that nothing on this machine serves. The scan starts at 900 plus the
 * process id modulo 5000, so parallel test processes start apart. It skips any number with a
 * socket or lock file in /tmp, an abstract socket in /proc/net/unix, or a TCP listener on port
 * 6000 plus the number.
 */
#include "support/displays.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

QByteArray readAll(const char* path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether a socket of /proc/net/tcp or tcp6 listens (state 0A) on `port` of any address.
bool tcpListens(const QByteArray& sockets, int port) {
    // The kernel writes the local port as four uppercase hex digits, so port 6903 gives ":1AF7 ";
    // fields[1] is the local address, and state 0A is listening.
    const QByteArray local = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0') + ' ';
    for (const QByteArray& line : sockets.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && (fields[1] + ' ').endsWith(local) && fields[3] == "0A") return true;
    }
    return false;
}

}  // namespace

int silentDisplayNumber() {
    const QByteArray unixSockets = readAll("/proc/net/unix");
    const QByteArray tcpSockets = readAll("/proc/net/tcp") + readAll("/proc/net/tcp6");
    for (int n = 900 + int(getpid() % 5000);; ++n) {
        const QString socket = QString("/tmp/.X11-unix/X%1").arg(n);
        if (QFileInfo::exists(socket) || QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n))) continue;
        if (unixSockets.contains(QByteArray(" @") + socket.toUtf8() + '\n')) continue;
        if (tcpListens(tcpSockets, 6000 + n)) continue;
        return n;
    }
}

QString silentDisplay() { return QString(":%1").arg(silentDisplayNumber()); }
