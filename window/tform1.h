// The main window: the input box, the button, the result box and the message line.
#pragma once

#include "toolkit/form.h"

namespace fibsum {

class TForm1 : public TForm {
public:
    TForm1();

    TLabel* Label1 = nullptr; // the prompt
    TEdit* Edit1 = nullptr;   // the input box
    TButton* Button1 = nullptr;
    TEdit* Edit2 = nullptr;   // the result box: written on success, never read
    TLabel* Label2 = nullptr; // the message line

    // Decomposes Edit1's text: a digit string goes to Edit2, a message to Label2.
    void Button1Click(TObject* Sender);
    // Any change of the input empties the message line.
    void Edit1Change(TObject* Sender);
};

} // namespace fibsum
