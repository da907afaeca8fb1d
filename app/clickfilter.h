#pragma once

#include <QObject>

class QWidget;

namespace quor {

// Turns a left-button click on a watched widget into clicked(widget), for controls such as
// line edits that have no click signal of their own. GUI thread.
class ClickFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void watch(QWidget* widget);

signals:
    void clicked(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quor
