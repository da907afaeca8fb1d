#pragma once

#include "dialogs/modaldialog.h"

#include <memory>

namespace Ui {
class TfmGetFreq;
}

namespace quor {

class GrowToText;

// Takes a new upper frequency limit for one band. The edit takes only digit keystrokes and is
// otherwise unchecked: the caller converts ValueText after an mrOK. In the desktop's font, it
// grows where that font is too large for its layout. GUI thread only.
class TfmGetFreq : public ModalDialog
{
    Q_OBJECT
public:
    explicit TfmGetFreq(QWidget* mainWindow);
    ~TfmGetFreq() override;

    // Shows the prompt for bandName with currentText in the edit, whole and selected, so that
    // typing replaces it; returns when the dialog has closed.
    void Ask(const QString& bandName, const QString& currentText);
    // The edit's text as it stands, untrimmed and possibly empty.
    QString ValueText() const;

protected:
    bool event(QEvent* event) override;

private:
    std::unique_ptr<Ui::TfmGetFreq> m_ui;
    std::unique_ptr<GrowToText> m_grow;
    bool m_untouched = false; // shown by Ask and not typed into yet
};

} // namespace quor
