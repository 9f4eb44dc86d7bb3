// varhelin-bare-window: the least a Qt Widgets program shows, one full-screen black window. The
// window benchmark starts it beside the game to compare their start-up times.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);
    window.showFullScreen();
    return app.exec();
}
