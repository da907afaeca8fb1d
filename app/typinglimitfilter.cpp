#include "app/typinglimitfilter.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace quor {

TypingLimitFilter::TypingLimitFilter(int limit, QLineEdit* edit)
    : TypedTextFilter(edit), m_limit(limit)
{
    // The edit's own limit would cut a longer name that the program puts in; this filter is the
    // limit, and it binds typing only.
    edit->setMaxLength(std::numeric_limits<int>::max());
}

QString TypingLimitFilter::admitted(const QString& typed, qsizetype before, qsizetype kept) const
{
    // Typing may go up to the limit, or up to the text's old length when that is longer.
    const qsizetype room = std::max<qsizetype>(m_limit, before) - kept;
    if (typed.size() <= room)
        return typed;
    qsizetype cut = room;
    if (cut > 0 && typed.at(cut - 1).isHighSurrogate())
        --cut;
    return typed.left(cut);
}

} // namespace quor
