// The application object's start-up checks and message loop.
#include "toolkit/application.h"

namespace fibsum {

TApplication::~TApplication() {
    // Last created, first destroyed, as the windows were stacked.
    while (!forms_.empty()) {
        forms_.pop_back();
    }
}

bool TApplication::load(TForm& form) {
    const std::string resource = TForm::resourceName(form.ClassName());
    try {
        const std::optional<std::string> text = backend_.loadResource(resource);
        if (!text) {
            throw FormError("the form description " + resource + " of " + form.ClassName() +
                            " is missing from the executable");
        }
        form.build(readFormDescription(*text, resource), backend_);
        return true;
    } catch (const FormError& error) {
        failed_ = true;
        backend_.reportFatal(std::string("Cannot start: ") + error.what());
        return false;
    }
}

int TApplication::Run() {
    if (failed_) {
        return 1;
    }
    return backend_.run();
}

} // namespace fibsum
