#pragma once

#include "app/startup.h"
#include "app/tfmmain.h"
#include "tests/support/fakeserialport.h"

#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace quor::test {

// The whole tool over a fake port, in a fresh working directory, with the clock stopped so that
// tests drive every tick themselves.
class ToolFixture
{
public:
    explicit ToolFixture(const QStringList& ports = {QStringLiteral("ttyS0"),
                                                     QStringLiteral("ttyUSB0")});
    ~ToolFixture();

    TfmMain& fm() { return *fmMain; }
    Ui::TfmMain& ui() { return fmMain->ui(); }

    // Runs n ticks; each is stamped on the fake port's writes.
    void tick(int n = 1);
    // Selects the entry named `name` in the port list (or nothing for an empty name) and picks.
    void pick(const QString& name);
    // Feeds one or more received lines, each followed by a carriage return.
    void receive(const QByteArray& lines);
    // Frames written since the last call.
    QStringList takeFrames();

    FakeSerialPort* port = nullptr;
    std::unique_ptr<TfmMain> fmMain;
    int ticks = 0;

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
    int m_framesTaken = 0;
};

using DialogAction = std::function<void(QWidget* dialog)>;

// Runs `act` on the modal dialog that opens next, from inside its event loop; `act` must close it.
void onNextDialog(const DialogAction& act);
// Ways of closing a dialog.
DialogAction clickButton(const QString& objectName);
DialogAction pressKey(Qt::Key key);
DialogAction closeFromTitleBar();

// Ticks the tool from inside nested event loops (waits, dialogs) while it lives.
class AutoTicker
{
public:
    explicit AutoTicker(ToolFixture& fixture);

private:
    QTimer m_timer;
};

} // namespace quor::test
