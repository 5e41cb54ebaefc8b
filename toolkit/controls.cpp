// Event delivery from native controls to the handlers bound to them.
#include "toolkit/controls.h"

namespace fibsum {

void TEdit::changed() {
    if (OnChange) {
        OnChange(this);
    }
}

void TButton::clicked() {
    if (OnClick) {
        OnClick(this);
    }
}

} // namespace fibsum
