// The application object: creates the forms from their resources and runs the message loop.
#pragma once

#include "toolkit/backend.h"
#include "toolkit/form.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fibsum {

class TApplication {
public:
    explicit TApplication(Backend& backend) : backend_(backend) {}
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    void Initialize() {}

    // Creates a Form (constructible without arguments) from the form description held in the
    // resource named after its class, shows it and sets `reference` to it; the application owns
    // it. On a missing or broken description it tells the user what is wrong, leaves
    // `reference` null and makes Run return at once with a failure code.
    template <class Form> void CreateForm(Form*& reference) {
        reference = nullptr;
        if (failed_) {
            return;
        }
        auto form = std::make_unique<Form>();
        if (load(*form)) {
            reference = form.get();
            forms_.push_back(std::move(form));
        }
    }

    // Runs the message loop until the main form closes. Returns the program's exit code.
    int Run();

    bool Failed() const noexcept { return failed_; }

private:
    bool load(TForm& form);

    Backend& backend_;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool failed_ = false;
};

} // namespace fibsum
