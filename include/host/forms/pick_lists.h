#pragma once

// Pick lists: items with an id and a text. A list handed to a window belongs to it from then on.

#include "include/host/forms/forms.h"

PickListTag* PickListNew();
/// A list from a pick-list resource (type 316) of the module, or null.
PickListTag* PickListIDLoadResource(HINSTANCE module, SHORT listId);
BOOL PickListAddItem(PickListTag* list, const char* text, LONG itemId);
void PickListClear(PickListTag* list);
/// Sorts the items from `first` on by their text's bytes, ignoring case: leading blanks put fixed entries first.
void PickListSortItems(PickListTag* list, SHORT first, SHORT mode);
LONG PickListGetItemCount(PickListTag* list);
/// The text of the item at position `index`, into `text` (at most `size` bytes with the NUL, never cut inside a
/// character); FALSE when there is none.
BOOL PickListGetNthItemText(PickListTag* list, LONG index, char* text, LONG size);
BOOL PickListDeleteItemID(PickListTag* list, LONG itemId);
void PickListDelete(PickListTag* list);
