// Windows-1251 text to and from Qt's strings.
#pragma once

#include "toolkit/backend.h"

#include <QString>

#include <string_view>

namespace fibsum::qt {

// One byte per character the user sees: Qt's converter writes one substitute byte (0x1A) for each
// code point that Windows-1251 cannot hold, a surrogate pair included.
AnsiString toAnsi(const QString& text);

QString fromAnsi(std::string_view text);

} // namespace fibsum::qt
