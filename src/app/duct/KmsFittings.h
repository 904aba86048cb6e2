// The window's side of the local-resistances picker: what it starts with and what it
// writes into KMSLe, remembered so that reopening shows the same list.
#pragma once

#include "app/picker/FittingsPicker.h"

#include <string>
#include <vector>

namespace flowsizer {

class Form;

class KmsFittings {
public:
    // The list last written while KMSLe still holds its text; otherwise one row «Прочее»
    // with the field's value (none when that is 0 or no number).
    FittingsPicker Open(Form& form);
    // Writes the list's ΣKMS text into KMSLe, a change like any other, and remembers it.
    void Accept(Form& form, const FittingsPicker& picker);

private:
    std::string written_;
    std::vector<PickedFitting> rows_;
};

} // namespace flowsizer
