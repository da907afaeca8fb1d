/*
 * Keeps only the characters 0 to 9 of typed text, so digits of other scripts are dropped too.
 */
#include "dialogs/digitkeyfilter.h"

namespace quor {

DigitKeyFilter::DigitKeyFilter(QLineEdit* edit) : TypedTextFilter(edit) {}

QString DigitKeyFilter::admitted(const QString& typed, qsizetype, qsizetype) const
{
    QString digits;
    for (const QChar c : typed) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

} // namespace quor
