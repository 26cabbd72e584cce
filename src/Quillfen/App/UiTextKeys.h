#pragma once
// The keys of every text the user interface shows (the list is UiTextKeys.inc): a constant of each,
// TK_<Name> holding the text "TK_<Name>", which is looked up in the current language when the
// text is shown, and every key in the list's order, kUiTextKeys. A key is added to the list, never
// defined apart from it.

#define QF_UI_TEXT_KEY(name) constexpr const char name[] = #name;
#include "Quillfen/App/UiTextKeys.inc"
#undef QF_UI_TEXT_KEY

// Every key, in the list's order.
constexpr const char* const kUiTextKeys[] = {
#define QF_UI_TEXT_KEY(name) name,
#include "Quillfen/App/UiTextKeys.inc"
#undef QF_UI_TEXT_KEY
};
