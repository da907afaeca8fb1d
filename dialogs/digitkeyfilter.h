#pragma once

#include <QObject>

class QWidget;

namespace quor {

// Lets only digit keystrokes through to an edit; editing and navigation keys pass, every other
// printable key is swallowed. It judges keystrokes only, never the edit's text. GUI thread only.
class DigitKeyFilter : public QObject
{
    Q_OBJECT
public:
    // Installs itself on edit and is owned by it.
    explicit DigitKeyFilter(QWidget* edit);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quor
