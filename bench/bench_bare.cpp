// The yardstick of bench_startup: a bare Qt program with the tool's fixed window size and clock
// interval, and nothing else.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(824, 374);
    QTimer timer;
    timer.start(50);
    window.show();
    return app.exec();
}
