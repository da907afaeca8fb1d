#pragma once

#include <initializer_list>

class QComboBox;

namespace quor {

// Makes plain combo boxes editable, as setEditable() would, at less cost to the start-up:
// each one's drop-down list is built when it first drops down, and its inline completer when
// it is first shown. GUI thread only.
void makeEditable(std::initializer_list<QComboBox*> combos);

} // namespace quor
