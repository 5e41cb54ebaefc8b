// Text at the Win32 boundary: Windows-1251 and UTF-8 to and from the UTF-16 that windows hold.
#pragma once

#include "toolkit/backend.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace fibsum::win32 {

// Windows-1251, one byte per character the user sees: a character with no Windows-1251 form,
// a surrogate pair (one character outside the Basic Multilingual Plane) included, becomes one
// '?'. No "best fit": a full-width digit or an accented Latin letter is not taken for its plain
// look-alike, so it cannot turn into a digit. Never fails; the empty text gives "".
AnsiString toAnsi(std::wstring_view text);

// Windows-1251 bytes as UTF-16, one character per byte.
std::wstring fromAnsi(std::string_view text);

// UTF-8, as form descriptions and the toolkit's captions hold text. Invalid sequences become
// U+FFFD.
std::wstring fromUtf8(std::string_view text);
std::string toUtf8(std::wstring_view text);

// The whole text of a window, in a buffer sized from the window (any length).
std::wstring windowText(HWND window);

} // namespace fibsum::win32
