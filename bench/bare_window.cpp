// The reference for the start-up: a bare Qt Widgets program that shows an empty 600 x 133
// window titled "Bare window" and waits to be ended.
//   bench_bare_window [--quit-when-shown]
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(600, 133);
    window.show();
    if (QApplication::arguments().contains(QStringLiteral("--quit-when-shown")))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
