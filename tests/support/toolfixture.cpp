/*
 * Builds the whole tool over a fake port inside a temporary working directory with its timer
 * stopped, so tests run ticks, pick ports and feed lines themselves. The fixture keeps a raw
 * pointer to the port after ownership passes to the tool, and the pointer is valid only while
 * fmMain lives. Dialog helpers schedule an action on the next modal dialog, and AutoTicker keeps
 * ticking inside nested event loops.
 */
#include "tests/support/toolfixture.h"

#include "ui_TfmMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace quor::test {

ToolFixture::ToolFixture(const QStringList& ports) : m_previousDir(QDir::currentPath())
{
    // The working directory changes before the tool is created, so any file it reads or writes at
    // startup lands in the temporary directory.
    QDir::setCurrent(m_dir.path());
    auto fake = std::make_unique<FakeSerialPort>();
    fake->ports = ports;
    port = fake.get();
    fmMain = createTool(std::move(fake));
    fmMain->Timer1().stop();
    // The port list is filled once here, since the stopped timer will not refresh it.
    fmMain->RefreshPortList();
}

ToolFixture::~ToolFixture()
{
    // The tool is destroyed before the old directory is restored, so anything it writes on
    // shutdown still goes to the temporary directory.
    fmMain.reset();
    QDir::setCurrent(m_previousDir);
}

void ToolFixture::tick(int n)
{
    for (int i = 0; i < n; ++i) {
        // The stamp is set before the tick runs, so writes made during tick n carry n.
        port->stamp = ++ticks;
        fmMain->Timer1Timer();
    }
}

void ToolFixture::pick(const QString& name)
{
    QListWidget* list = ui().CommListBox;
    {
        // Signals are blocked so changing the selection alone triggers nothing, and the click
        // handler below then runs exactly once. An empty or unknown name leaves nothing selected.
        const QSignalBlocker quiet(list);
        list->clearSelection();
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        if (!name.isEmpty() && !found.isEmpty())
            found.first()->setSelected(true);
    }
    fmMain->CommListBoxClick();
}

void ToolFixture::receive(const QByteArray& lines)
{
    QByteArray bytes;
    // Each piece gets a carriage return, so "a\nb" becomes "a\rb\r". A trailing newline adds a
    // lone "\r".
    for (const QByteArray& line : lines.split('\n'))
        bytes += line + '\r';
    port->feed(bytes);
}

QStringList ToolFixture::takeFrames()
{
    const QStringList all = port->frames();
    const QStringList fresh = all.mid(m_framesTaken);
    m_framesTaken = all.size();
    return fresh;
}

void onNextDialog(const DialogAction& act)
{
    // A zero timeout fires once the dialog's own event loop runs, which is after it has opened.
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY2(dialog, "no modal dialog open");
        act(dialog);
    });
}

DialogAction clickButton(const QString& objectName)
{
    return [objectName](QWidget* dialog) {
        auto* button = dialog->findChild<QAbstractButton*>(objectName);
        QVERIFY2(button, qPrintable(objectName));
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

DialogAction pressKey(Qt::Key key)
{
    return [key](QWidget* dialog) { QTest::keyClick(dialog, key); };
}

DialogAction closeFromTitleBar()
{
    return [](QWidget* dialog) { dialog->windowHandle()->close(); };
}

AutoTicker::AutoTicker(ToolFixture& fixture)
{
    // The fixture is captured by reference, so it must outlive the ticker. A zero interval ticks
    // on every pass of whatever event loop is running.
    QObject::connect(&m_timer, &QTimer::timeout, [&fixture] { fixture.tick(); });
    m_timer.start(0);
}

} // namespace quor::test
