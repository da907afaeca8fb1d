#include "app/startup.h"

#include "app/tfmmain.h"
#include "dialogs/tfmconfirm.h"
#include "dialogs/tfmerrorbox.h"
#include "dialogs/tfmgetfreq.h"
#include "dialogs/tfmnotifier.h"
#include "link/qtserialport.h"

#include <QApplication>

namespace quor {

Tool createTool(std::unique_ptr<SerialPort> serial)
{
    Tool tool;
    tool.fmMain = std::make_unique<TfmMain>(std::move(serial));
    tool.fmConfirm = new TfmConfirm(tool.fmMain.get());
    tool.fmGetFreq = new TfmGetFreq(tool.fmMain.get());
    tool.fmNotifier = new TfmNotifier(tool.fmMain.get());
    tool.fmErrorBox = new TfmErrorBox(tool.fmMain.get());
    tool.fmMain->attachDialogs(tool.fmConfirm, tool.fmGetFreq, tool.fmNotifier, tool.fmErrorBox);
    return tool;
}

int runTool(int argc, char* argv[])
{
    // Qt 6 scales every window to the screen's pixel density from 96 dpi layouts by itself.
    QApplication app(argc, argv);
    const Tool tool = createTool(std::make_unique<QtSerialPort>());
    tool.fmMain->show();
    return app.exec();
}

} // namespace quor
