#pragma once

#include <string>

class QComboBox;

namespace lz {

// The project chosen on the 取号 page, read from one look at the selected favourite: the
// ID text between "[" and "]" (sent as it is) and its integer value (no entry, a
// placeholder or no digits read as 0).
struct TakeProject {
    std::string idText;
    long long id = 0;

    // Taking, re-use and polling need an ID of at least 1000.
    bool AllowsTaking() const { return id >= 1000; }
    // The copy actions and the row menu need more than 1000.
    bool AllowsMenu() const { return id > 1000; }
};

TakeProject ReadTakeProject(QComboBox* takeFavourites);

}  // namespace lz
