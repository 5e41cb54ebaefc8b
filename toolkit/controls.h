// The toolkit's control classes, as a form's code uses them.
#pragma once

#include "toolkit/backend.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace fibsum {

class TObject {
public:
    virtual ~TObject() = default;
};

// An event handler: the sender is the control the event came from.
using TNotifyEvent = std::function<void(TObject* Sender)>;

class TControl : public TObject, protected ControlEvents {
public:
    explicit TControl(std::string name) : name_(std::move(name)) {}
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const noexcept { return name_; }
    Bounds BoundsRect() const { return peer_->bounds(); }

    // Used by the form while it builds itself.
    void attach(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }
    ControlPeer& peer() const noexcept { return *peer_; }
    ControlEvents& events() noexcept { return *this; }

protected:
    void changed() override {}
    void clicked() override {}

private:
    std::string name_;
    std::unique_ptr<ControlPeer> peer_;
};

// A single-line edit box. Its text is Windows-1251.
class TEdit : public TControl {
public:
    explicit TEdit(std::string name) : TControl(std::move(name)) {}
    AnsiString Text() const { return peer().text(); }
    void SetText(std::string_view text) { peer().setText(text); }

    TNotifyEvent OnChange; // every change of the text, typed, pasted, undone or set

protected:
    void changed() override;
};

// A static text that sizes itself to its caption.
class TLabel : public TControl {
public:
    explicit TLabel(std::string name) : TControl(std::move(name)) {}
    AnsiString Caption() const { return peer().text(); }
    void SetCaption(std::string_view caption) { peer().setText(caption); }
};

// A push button; never the default or cancel button.
class TButton : public TControl {
public:
    explicit TButton(std::string name) : TControl(std::move(name)) {}
    AnsiString Caption() const { return peer().text(); }
    void SetCaption(std::string_view caption) { peer().setText(caption); }

    TNotifyEvent OnClick;

protected:
    void clicked() override;
};

} // namespace fibsum
