// Windows-1251 conversion through Qt's converters.
#include "toolkit/qt/qt_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace fibsum::qt {

AnsiString toAnsi(const QString& text) {
    // A fresh stateless encoder per call: a lone high surrogate at the end of the text is not held
    // back for a later call.
    QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return AnsiString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString fromAnsi(std::string_view text) {
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    // The length goes along because a string_view need not end in a zero byte.
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace fibsum::qt
