// Qt realisation of forms and controls: geometry scaled from the description's resolution,
// Windows-1251 text at the boundary, events delivered to the toolkit's controls.
#include "toolkit/qt/qt_backend.h"

#include "toolkit/qt/qt_text.h"
#include "toolkit/scaling.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <limits>

namespace fibsum::qt {
namespace {

QRect toRect(const Bounds& b) {
    return {b.left, b.top, b.width, b.height};
}
Bounds toBounds(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// The base of this backend's control peers: a peer owns nothing, the form's widget tree does.
class QtControl : public ControlPeer {
public:
    virtual QWidget* widget() const = 0;
    Bounds bounds() const override { return toBounds(widget()->geometry()); }
};

class QtEdit final : public QtControl {
public:
    QtEdit(QWidget* parent, ControlEvents& events) : edit_(new QLineEdit(parent)) {
        // No length limit: the edit takes whatever is typed or pasted.
        edit_->setMaxLength(std::numeric_limits<int>::max());
        QObject::connect(edit_, &QLineEdit::textChanged, edit_,
                         [&events](const QString&) { events.changed(); });
    }
    QWidget* widget() const override { return edit_; }
    AnsiString text() const override { return toAnsi(edit_->text()); }
    void setText(std::string_view text) override { edit_->setText(fromAnsi(text)); }

private:
    QLineEdit* edit_;
};

class QtLabel final : public QtControl {
public:
    explicit QtLabel(QWidget* parent) : label_(new QLabel(parent)) {
        label_->setTextFormat(Qt::PlainText);
        label_->setWordWrap(false);
    }
    QWidget* widget() const override { return label_; }
    AnsiString text() const override { return toAnsi(label_->text()); }
    void setText(std::string_view text) override { setDisplayText(fromAnsi(text)); }

    // A label sizes itself to its text, growing right and down from where it stands.
    void setDisplayText(const QString& text) {
        label_->setText(text);
        label_->resize(label_->sizeHint());
    }

private:
    QLabel* label_;
};

class QtButton final : public QtControl {
public:
    QtButton(QWidget* parent, ControlEvents& events) : button_(new QPushButton(parent)) {
        // Neither default nor cancel button: Enter and Escape do not press it.
        button_->setAutoDefault(false);
        button_->setDefault(false);
        QObject::connect(button_, &QPushButton::clicked, button_,
                         [&events](bool) { events.clicked(); });
    }
    QWidget* widget() const override { return button_; }
    AnsiString text() const override { return toAnsi(button_->text()); }
    void setText(std::string_view text) override { button_->setText(fromAnsi(text)); }

private:
    QPushButton* button_;
};

// The form's window. Its outer size is the description's; where the window system adds a
// frame, the client area shrinks by the frame once the frame's size is known.
class FormWindow final : public QWidget {
public:
    explicit FormWindow(QSize outer) : outer_(outer) {}

protected:
    bool event(QEvent* e) override {
        const bool handled = QWidget::event(e);
        if (!frameFitted_ && isVisible() &&
            (e->type() == QEvent::Move || e->type() == QEvent::Resize ||
             e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)) {
            const QMargins frame =
                windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
            if (!frame.isNull()) {
                frameFitted_ = true;
                resize(outer_.width() - frame.left() - frame.right(),
                       outer_.height() - frame.top() - frame.bottom());
            }
        }
        return handled;
    }

private:
    QSize outer_;
    bool frameFitted_ = false;
};

class QtForm final : public FormPeer {
public:
    explicit QtForm(const FormDescription& d)
        : from_(d.pixelsPerInch), to_(QtBackend::screenDpi()) {
        const Bounds outer = scaled(d.bounds, from_, to_);
        window_ = std::make_unique<FormWindow>(QSize(outer.width, outer.height));
        window_->setWindowTitle(QString::fromStdString(d.caption));
        window_->setAutoFillBackground(true);
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, systemColor(palette, d.color));
        palette.setColor(QPalette::WindowText, systemColor(palette, d.font.color));
        window_->setPalette(palette);

        QFont font;
        // The description's font first, then the desktop's sans-serif where it is missing.
        font.setFamilies({QString::fromStdString(d.font.name),
                          QStringLiteral("Microsoft Sans Serif"), QStringLiteral("sans-serif")});
        font.setStyleHint(QFont::SansSerif);
        // Font.Height < 0 is the character height in pixels, which is Qt's pixel size. A positive
        // Font.Height (the cell height, leading included) is taken the same way, a little large.
        font.setPixelSize(std::max(1, scaled(std::abs(d.font.height), from_, to_)));
        font.setBold(d.font.style.bold);
        font.setItalic(d.font.style.italic);
        font.setUnderline(d.font.style.underline);
        font.setStrikeOut(d.font.style.strikeOut);
        window_->setFont(font);

        // The client area first takes the whole outer size; FormWindow trims it to the frame.
        window_->move(outer.left, outer.top);
        window_->resize(outer.width, outer.height);
        window_->setWindowIcon(QApplication::windowIcon());
    }

    std::unique_ptr<ControlPeer> createControl(const ControlDescription& d,
                                               ControlEvents& events) override {
        std::unique_ptr<QtControl> peer;
        switch (d.cls) {
        case ControlClass::Edit:
            peer = std::make_unique<QtEdit>(window_.get(), events);
            break;
        case ControlClass::Label:
            peer = std::make_unique<QtLabel>(window_.get());
            break;
        case ControlClass::Button:
            peer = std::make_unique<QtButton>(window_.get(), events);
            break;
        }
        QWidget* w = peer->widget();
        w->setObjectName(QString::fromStdString(d.name));
        w->setGeometry(toRect(scaled(d.bounds, from_, to_)));
        const QString text = QString::fromStdString(d.text);
        if (auto* label = dynamic_cast<QtLabel*>(peer.get())) {
            label->setDisplayText(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(text);
            edit->setCursorPosition(0);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            button->setText(text);
        }
        w->show();
        return peer;
    }

    void setTabOrder(const std::vector<ControlPeer*>& order) override {
        for (std::size_t i = 1; i < order.size(); ++i) {
            QWidget::setTabOrder(widgetOf(*order[i - 1]), widgetOf(*order[i]));
        }
    }

    void setPrompt(ControlPeer& label, ControlPeer& control) override {
        auto* prompt = qobject_cast<QLabel*>(widgetOf(label));
        if (prompt != nullptr) {
            prompt->setBuddy(widgetOf(control));
            // The edit's accessible name is its prompt's text, as a screen reader reads it.
            widgetOf(control)->setAccessibleName(prompt->text());
        }
    }

    void show(ControlPeer* firstFocus) override {
        window_->show();
        window_->activateWindow();
        if (firstFocus != nullptr) {
            QWidget* w = widgetOf(*firstFocus);
            w->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                edit->selectAll();
            }
        }
    }

    std::string caption() const override { return window_->windowTitle().toStdString(); }
    Bounds frameBounds() const override { return toBounds(window_->frameGeometry()); }

    QWidget* widget() const { return window_.get(); }

private:
    static QColor systemColor(const QPalette& palette, SystemColor color) {
        switch (color) {
        case SystemColor::BtnFace:
            return palette.color(QPalette::Button);
        case SystemColor::Window:
            return palette.color(QPalette::Base);
        case SystemColor::WindowText:
            return palette.color(QPalette::WindowText);
        }
        return palette.color(QPalette::Window);
    }

    int from_;
    int to_;
    std::unique_ptr<FormWindow> window_;
};

} // namespace

QWidget* widgetOf(const ControlPeer& peer) {
    return dynamic_cast<const QtControl&>(peer).widget();
}

QWidget* widgetOf(const FormPeer& peer) {
    return dynamic_cast<const QtForm&>(peer).widget();
}

QtBackend::QtBackend(int& argc, char** argv)
    : ownApplication_(std::make_unique<QApplication>(argc, argv)) {
    // The program sets no application title of its own; the task bar shows the window's.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
}

QtBackend::QtBackend() {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
}

int QtBackend::screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

std::optional<std::string> QtBackend::loadResource(std::string_view name) {
    QFile file(QStringLiteral(":/") +
               QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::unique_ptr<FormPeer> QtBackend::createForm(const FormDescription& description) {
    return std::make_unique<QtForm>(description);
}

int QtBackend::run() {
    return QApplication::exec();
}

void QtBackend::reportFatal(std::string_view message) {
    std::fprintf(stderr, "fibsum: %.*s\n", static_cast<int>(message.size()), message.data());
    // A message box needs someone to close it: not on the headless platforms.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
        QMessageBox::critical(
            nullptr, QStringLiteral("fibsum"),
            QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    }
}

} // namespace fibsum::qt
