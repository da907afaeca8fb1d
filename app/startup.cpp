#include "app/startup.h"

#include <QApplication>
#include <QWidget>

namespace quor {

int runTool(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return app.exec();
}

} // namespace quor
