// How the message after storing an item as a template names the item.
#pragma once

// By default the message names the item by its own name; a program whose
// templates are known by the item's window title (its type name and list
// position, "%s %d") switches to that once at start.
void SetTemplateSavedNamesTitle(bool byTitle);
