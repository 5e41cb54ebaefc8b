// The main window's handlers: they route the decomposition's outcome, nothing more.
#include "window/tform1.h"

#include "logic/decomposition.h"

namespace fibsum {

TForm1::TForm1() : TForm("TForm1") {
    publish("Label1", Label1);
    publish("Edit1", Edit1);
    publish("Button1", Button1);
    publish("Edit2", Edit2);
    publish("Label2", Label2);
    publish("Button1Click", &TForm1::Button1Click);
    publish("Edit1Change", &TForm1::Edit1Change);
}

void TForm1::Button1Click(TObject* /*Sender*/) {
    const Outcome outcome = decompose(Edit1->Text());
    if (outcome.kind == Outcome::Kind::Message) {
        Label2->SetCaption(outcome.text);
    } else {
        Edit2->SetText(outcome.text);
    }
}

void TForm1::Edit1Change(TObject* /*Sender*/) {
    Label2->SetCaption("");
}

} // namespace fibsum
