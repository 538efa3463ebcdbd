#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle("Lunavex");
    w.resize(600, 133);
    w.show();
    return app.exec();
}
