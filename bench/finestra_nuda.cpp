// A bare Qt window program: what the start-up benchmark measures the editor against.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.resize(640, 480);
    finestra.show();
    return app.exec();
}
