// Code page conversions through WideCharToMultiByte and MultiByteToWideChar.
#include "toolkit/win32/win32_text.h"

namespace fibsum::win32 {
namespace {

constexpr UINT windows1251 = 1251;

bool isHighSurrogate(wchar_t c) noexcept {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(wchar_t c) noexcept {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The conversions count in int; no text of 2^31 units fits in a 32-bit process beside its copy.
int lengthOf(std::size_t size) noexcept {
    return static_cast<int>(size);
}

std::wstring decode(UINT codePage, std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int length = lengthOf(text.size());
    const int needed = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, out.data(), needed);
    return out;
}

std::string encode(UINT codePage, DWORD flags, std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int length = lengthOf(text.size());
    const int needed =
        WideCharToMultiByte(codePage, flags, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), length, out.data(), needed, nullptr, nullptr);
    return out;
}

} // namespace

AnsiString toAnsi(std::wstring_view text) {
    // WideCharToMultiByte writes a substitute for each UTF-16 unit, so a pair would come out as
    // two bytes (Wine's does): fold each pair into one character that Windows-1251 lacks first.
    std::wstring folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            folded.push_back(L'\xFFFD');
            ++i;
        } else {
            folded.push_back(text[i]);
        }
    }
    return encode(windows1251, WC_NO_BEST_FIT_CHARS, folded);
}

std::wstring fromAnsi(std::string_view text) {
    return decode(windows1251, text);
}

std::wstring fromUtf8(std::string_view text) {
    return decode(CP_UTF8, text);
}

std::string toUtf8(std::wstring_view text) {
    return encode(CP_UTF8, 0, text);
}

std::wstring windowText(HWND window) {
    // The length may count more than GetWindowTextW then copies; the copy's count is the truth.
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

} // namespace fibsum::win32
