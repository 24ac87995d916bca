// What an undo or redo step asks of the model views: the snapshot it reads may renumber the
// items, so each view remembers its unselected and locked items by label before the read and
// gives them their flags back after it, every other item selected.
#pragma once

// Every model view remembers the labels and flags of its items whose selected bit is clear.
void save_view_unselections();
// Every model view marks every item selected, then gives each remembered label its flag back,
// and forgets the lists.
void restore_view_unselections();
