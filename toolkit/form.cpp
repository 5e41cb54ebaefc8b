// Building a form from its description: controls, fields, handlers, tab order, first focus.
#include "toolkit/form.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace fibsum {
namespace {

[[noreturn]] void fail(const FormDescription& form, int line, const std::string& what) {
    throw FormError(form.source + ":" + std::to_string(line) + ": " + what);
}

} // namespace

TForm::~TForm() {
    // Controls go first: their peers refer to native windows that the form peer owns.
    controls_.clear();
    // On a form that was never built the peer is null and this does nothing.
    peer_.reset();
}

std::string TForm::resourceName(std::string_view className) {
    std::string name(className);
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

std::unique_ptr<TControl> TForm::makeControl(const ControlDescription& d) const {
    switch (d.cls) {
    case ControlClass::Edit:
        return std::make_unique<TEdit>(d.name);
    case ControlClass::Label:
        return std::make_unique<TLabel>(d.name);
    case ControlClass::Button:
        return std::make_unique<TButton>(d.name);
    }
    // build uses the result without a null test, so a new ControlClass needs its own case above.
    return nullptr;
}

const TNotifyEvent& TForm::handler(const FormDescription& form, const ControlDescription& control,
                                   const EventBinding& binding) const {
    // Names are compared exactly, case included, and the first match wins. The returned reference
    // points into handlers_; build copies the function from it.
    for (const Handler& h : handlers_) {
        if (h.name == binding.handler) {
            return h.call;
        }
    }
    fail(form, binding.line,
         control.name + "." + binding.event + " names '" + binding.handler + "', but " +
             className_ + " has no handler of that name");
}

void TForm::fill(const FormDescription& form, const ControlDescription& d, TControl& control) {
    // A control with no published field passes without complaint. The loop does not stop at a
    // match, so two fields published under one name are both filled.
    for (Field& field : fields_) {
        if (field.name != d.name) {
            continue;
        }
        // The slot is a pointer to the form's own member, for example TEdit**. Stripping two
        // pointers gives TEdit, and the dynamic_cast yields null when the control is of another
        // class, which leaves the member untouched.
        const bool filled = std::visit(
            [&control](auto slot) {
                using Target = std::remove_pointer_t<std::remove_pointer_t<decltype(slot)>>;
                auto* typed = dynamic_cast<Target*>(&control);
                if (typed != nullptr) {
                    *slot = typed;
                }
                return typed != nullptr;
            },
            field.slot);
        if (!filled) {
            fail(form, d.line,
                 className_ + "." + d.name + " is not a " + std::string(className(d.cls)));
        }
    }
}

void TForm::build(const FormDescription& description, Backend& backend) {
    // Checked before createForm, so a description of the wrong class never creates a window.
    if (description.className != className_) {
        fail(description, description.line,
             "the description is of class '" + description.className + "', not '" + className_ +
                 "'");
    }
    name_ = description.name;
    peer_ = backend.createForm(description);

    for (const ControlDescription& d : description.controls) {
        std::unique_ptr<TControl> control = makeControl(d);
        // The peer starts with the description's text before any handler is bound, so setting
        // up a control never fires its events.
        control->attach(peer_->createControl(d, control->events()));
        fill(description, d, *control);
        for (const EventBinding& binding : d.events) {
            const TNotifyEvent& call = handler(description, d, binding);
            // The casts are unchecked: OnChange must belong to an edit and any other event to a
            // button.
            if (binding.event == "OnChange") {
                static_cast<TEdit&>(*control).OnChange = call;
            } else {
                static_cast<TButton&>(*control).OnClick = call;
            }
        }
        // Moving the unique_ptr does not move the control, so the pointers that fill stored stay
        // valid.
        controls_.push_back(std::move(control));
    }

    // fill goes from controls to fields; this goes the other way and finds published fields that
    // no control filled. No control line exists to blame, so the error carries the form's line.
    std::set<std::string> described;
    for (const ControlDescription& d : description.controls) {
        described.insert(d.name);
    }
    for (const Field& field : fields_) {
        if (!described.contains(field.name)) {
            fail(description, description.line,
                 className_ + "." + field.name + " is not in the form description");
        }
    }

    // The search result is not compared with end(), so the name must belong to a control created
    // above.
    const auto controlNamed = [this](std::string_view name) -> TControl& {
        return **std::find_if(controls_.begin(), controls_.end(),
                              [name](const auto& c) { return c->Name() == name; });
    };

    // Focusable controls in TabOrder; those without one follow in description order.
    std::vector<const ControlDescription*> focusable;
    for (const ControlDescription& d : description.controls) {
        if (d.cls != ControlClass::Label) {
            focusable.push_back(&d);
        }
    }
    // TabOrders of none, 1, 0 come out as 0, 1, none. Two controls without one compare as equal,
    // and the stable sort keeps them in description order.
    std::stable_sort(focusable.begin(), focusable.end(), [](const auto* a, const auto* b) {
        if (a->tabOrder.has_value() != b->tabOrder.has_value()) {
            return a->tabOrder.has_value();
        }
        return a->tabOrder.value_or(0) < b->tabOrder.value_or(0);
    });
    std::vector<ControlPeer*> order;
    for (const ControlDescription* d : focusable) {
        order.push_back(&controlNamed(d->name).peer());
    }
    peer_->setTabOrder(order);

    // Prompts wait until every control exists, because a label may come before its target in the
    // description.
    for (const ControlDescription& d : description.controls) {
        if (!d.focusControl.empty()) {
            peer_->setPrompt(controlNamed(d.name).peer(), controlNamed(d.focusControl).peer());
        }
    }

    // Showing comes last, so each mismatch reported above is thrown before this call. With no
    // focusable control, front() would be undefined, hence the null.
    peer_->show(order.empty() ? nullptr : order.front());
}

} // namespace fibsum
