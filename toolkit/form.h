// The form class: a window built from its form description, with published fields and handlers.
#pragma once

#include "toolkit/controls.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fibsum {

// A form's class derives from TForm, declares its controls as pointer members and its event
// handlers as methods, and publishes both by name in its constructor:
//
//   TForm1::TForm1() : TForm("TForm1") {
//       publish("Edit1", Edit1);
//       publish("Edit1Change", &TForm1::Edit1Change);
//   }
//
// Building the form from its description then fills every published field with the control of
// that name and connects each event property to the handler it names. Anything that does not
// match (a missing control, a control of another class, an unknown handler) is a FormError.
class TForm : public TObject {
public:
    explicit TForm(std::string className) : className_(std::move(className)) {}
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    ~TForm() override;

    const std::string& ClassName() const noexcept { return className_; }
    const std::string& Name() const noexcept { return name_; }
    std::string Caption() const { return peer_->caption(); } // UTF-8
    Bounds BoundsRect() const { return peer_->frameBounds(); }

    // The resource that holds a class's form description: its class name in capitals.
    static std::string resourceName(std::string_view className);

    // Creates the native window and controls from `description` and shows the form.
    // Throws FormError when the description does not fit this class.
    void build(const FormDescription& description, Backend& backend);

    FormPeer& peer() const noexcept { return *peer_; }

protected:
    void publish(std::string_view name, TEdit*& field) {
        fields_.push_back({std::string(name), &field});
    }
    void publish(std::string_view name, TLabel*& field) {
        fields_.push_back({std::string(name), &field});
    }
    void publish(std::string_view name, TButton*& field) {
        fields_.push_back({std::string(name), &field});
    }

    template <class Form> void publish(std::string_view name, void (Form::*method)(TObject*)) {
        Form* self = static_cast<Form*>(this);
        handlers_.push_back(
            {std::string(name), [self, method](TObject* sender) { (self->*method)(sender); }});
    }

private:
    struct Field {
        std::string name;
        std::variant<TEdit**, TLabel**, TButton**> slot;
    };
    struct Handler {
        std::string name;
        TNotifyEvent call;
    };

    std::unique_ptr<TControl> makeControl(const ControlDescription& d) const;
    const TNotifyEvent& handler(const FormDescription& form, const ControlDescription& control,
                                const EventBinding& binding) const;
    void fill(const FormDescription& form, const ControlDescription& d, TControl& control);

    std::string className_;
    std::string name_;
    std::vector<Field> fields_;
    std::vector<Handler> handlers_;
    std::unique_ptr<FormPeer> peer_;
    std::vector<std::unique_ptr<TControl>> controls_; // destroyed before the peer's window
};

} // namespace fibsum
