#include "app/startup.h"

#include "app/tfmmain.h"
#include "dialogs/tfmconfirm.h"
#include "dialogs/tfmerrorbox.h"
#include "dialogs/tfmgetfreq.h"
#include "dialogs/tfmnotifier.h"
#include "link/qtserialport.h"

#include <QApplication>

#ifdef QUOR_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

namespace quor {

std::unique_ptr<TfmMain> createTool(std::unique_ptr<SerialPort> serial)
{
    auto fmMain = std::make_unique<TfmMain>(std::move(serial));
    auto* fmConfirm = new TfmConfirm(fmMain.get());
    auto* fmGetFreq = new TfmGetFreq(fmMain.get());
    auto* fmNotifier = new TfmNotifier(fmMain.get());
    auto* fmErrorBox = new TfmErrorBox(fmMain.get());
    fmMain->attachDialogs(fmConfirm, fmGetFreq, fmNotifier, fmErrorBox);
    return fmMain;
}

int runTool(int argc, char* argv[])
{
#ifdef QUOR_HAVE_FONTCONFIG
    // The font configuration is the longest single step before the window's first text. Loaded
    // beside the connection to the display, it is ready when the first control asks for a font,
    // and Qt uses it as it finds it.
    const std::jthread fonts([] { FcInit(); });
#endif
    // Qt 6 scales every window to the screen's pixel density from 96 dpi layouts by itself.
    QApplication app(argc, argv);
    const std::unique_ptr<TfmMain> fmMain = createTool(std::make_unique<QtSerialPort>());
    fmMain->show();
    return app.exec();
}

} // namespace quor
