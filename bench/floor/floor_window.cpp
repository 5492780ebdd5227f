// The smallest Qt Widgets window program: one frameless top-level window of the client's size,
// filled with the client's page colour. With --text it also shows one line of text, which makes
// Qt load its font database as any window with text must. bench_startup measures it alternately
// with quorvel to give the start-up and memory floor.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("floor"));
    window.setGeometry(80, 60, 1440, 900);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xF4, 0xF6, 0xFA));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto *label = new QLabel(QStringLiteral("quorvel"), &window);
        label->move(80, 80);
    }
    window.show();
    return app.exec();
}
