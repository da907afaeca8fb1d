#pragma once

#include "pages/error.h"

#include <QString>

#include <exception>

class QWidget;

namespace quor {

// The text of the general error box: the message, a full stop unless it ends in one, then the
// two lines that tell the operator what OK and Abort do.
QString generalErrorText(const QString& message);

// The modal general error box. OK (the default), Escape and the close box return; Abort ends the
// process at once.
void showGeneralError(QWidget* parent, const QString& message);

// Runs one event handler so that no exception ever crosses Qt's event loop: an error that leaves
// the handler ends it and is shown in the general error box.
template <typename Handler> void guarded(QWidget* parent, Handler&& handler)
{
    try {
        handler();
    } catch (const Error& error) {
        showGeneralError(parent, error.message());
    } catch (const std::exception& error) {
        showGeneralError(parent, QString::fromLocal8Bit(error.what()));
    }
}

} // namespace quor
