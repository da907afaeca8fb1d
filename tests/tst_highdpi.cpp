/*
 * Starts the main window on Qt's offscreen platform with a single screen of 144 logical dpi
 * against a 96 dpi base. It checks that the window reports a device pixel ratio of 1.5 and grabs
 * at 1236 by 561 pixels, which is 824 by 374 at the base scale. It also checks that no caption is
 * cut on any page.
 */
#include "tests/support/captionfit.h"
#include "tests/support/toolfixture.h"
#include "ui_TfmMain.h"

#include <QApplication>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>

using namespace quor;
using namespace quor::test;

// Runs the tool on a virtual 144 dpi screen: every window is scaled from its 96 dpi layout.
class HighDpiTest : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowScalesToTheScreen();
};

void HighDpiTest::mainWindowScalesToTheScreen()
{
    ToolFixture f;
    f.fm().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.fm()));

    QCOMPARE(f.fm().devicePixelRatio(), 1.5);
    const QSize pixels = f.fm().grab().size();
    QCOMPARE(pixels, QSize(1236, 561));
    // Text scales with the window: every caption still fits.
    for (int i = 0; i < f.ui().pcPages->count(); ++i)
        f.ui().pcPages->setCurrentIndex(i);
    const QStringList cut = cutCaptions(f.fm());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

int main(int argc, char* argv[])
{
    QTemporaryFile config;
    if (!config.open())
        return 1;
    // The offscreen plugin reads this file when QApplication is constructed, so it is written and
    // flushed first and stays open until main returns.
    config.write(R"({"screens": [{"name": "hidpi", "x": 0, "y": 0, "width": 2880,
                    "height": 1620, "logicalDpi": 144, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
