#include "pages/radiosetup.h"
#include "tests/support/captionfit.h"
#include "tests/support/toolfixture.h"
#include "ui_TfmMain.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>

using namespace quor;
using namespace quor::test;

namespace {

// Opens every dialog as the tool does, with each text it shows there, hands the dialog to
// `check` and closes it from its title bar.
void forEveryDialogShown(ToolFixture& f, const std::function<void(QWidget&)>& check)
{
    Ui::TfmMain& ui = f.ui();
    f.pick(QStringLiteral("ttyUSB0"));
    ui.cbRadioType->setCurrentIndex(kIcomRadioType);
    ui.edCIV->setText(QStringLiteral("945")); // refused on save
    const auto click = [](QWidget* control) {
        return [control] { QTest::mouseClick(control, Qt::LeftButton); };
    };
    const auto receive = [&f](const QByteArray& line) { return [&f, line] { f.receive(line); }; };
    const std::function<void()> openers[] = {
        click(ui.btnRadioDefaults),
        click(ui.btnAntennaDefaults),
        click(ui.btnDefaultNames),
        click(ui.btnDefaultSegments),
        click(ui.ed160),
        click(ui.btnRadioSave),
        receive("[TC8R00E9H00M]"),
        receive("[TC9R00E9H00M5E]"),
    };
    for (const std::function<void()>& open : openers) {
        bool shown = false;
        onNextDialog([&](QWidget* dialog) {
            shown = true;
            check(*dialog);
            closeFromTitleBar()(dialog);
        });
        open();
        QVERIFY(shown);
    }
}

} // namespace

// The tool under what a desktop hands it: its default font at the usual sizes.
class DesktopLookTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void captionsFitAtEveryDesktopFontSize_data();
    void captionsFitAtEveryDesktopFontSize();

private:
    const QFont m_desktopFont = QApplication::font();
};

void DesktopLookTest::cleanup()
{
    QApplication::setFont(m_desktopFont);
}

void DesktopLookTest::captionsFitAtEveryDesktopFontSize_data()
{
    QTest::addColumn<int>("points");
    for (int points : {9, 10, 11, 12})
        QTest::addRow("%d pt", points) << points;
}

void DesktopLookTest::captionsFitAtEveryDesktopFontSize()
{
    QFETCH(int, points);
    QFont desktop = m_desktopFont;
    desktop.setPointSize(points);
    QApplication::setFont(desktop);

    ToolFixture f;
    f.fm().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.fm()));
    for (int i = 0; i < f.ui().pcPages->count(); ++i)
        f.ui().pcPages->setCurrentIndex(i); // a page is laid out when first shown
    QCOMPARE(f.ui().shRadio->font().pixelSize(), 13);
    QCOMPARE(cutCaptions(f.fm()), QStringList());

    QStringList cutInDialogs;
    forEveryDialogShown(f, [&](QWidget& dialog) { cutInDialogs << cutCaptions(dialog); });
    QCOMPARE(cutInDialogs, QStringList());
}

QTEST_MAIN(DesktopLookTest)
#include "tst_desktoplook.moc"
