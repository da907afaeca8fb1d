#pragma once

#include <initializer_list>

class QComboBox;

namespace quor {

// Makes plain combo boxes editable, as setEditable() would, at a fraction of the start-up cost:
// each one's drop-down list is built when it first drops down, and its inline completer when
// it is first shown. GUI thread only.
void makeEditable(std::initializer_list<QComboBox*> combos);

} // namespace quor
