/*
 * Builds the error text and shows it in a modal box whose Abort button ends the process at once,
 * running no exit handlers or destructors.
 */
#include "app/generalerror.h"

#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>

namespace quor {

QString generalErrorText(const QString& message)
{
    QString text = message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                                 "Press Abort to kill the program.");
}

void showGeneralError(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), generalErrorText(message),
                    QMessageBox::NoButton, parent);
    // Plain text keeps the message from being read as rich-text markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* abort = box.addButton(QMessageBox::Abort);
    box.setDefaultButton(ok);
    // Escape maps to OK, so dismissing the box never aborts.
    box.setEscapeButton(ok);
    box.exec();
    if (box.clickedButton() == abort)
        std::_Exit(EXIT_FAILURE);
}

} // namespace quor
