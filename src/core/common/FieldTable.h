#pragma once
// One table of a window's controls, so that the window sets its boxes up,
// fills them and reads them back in one loop: name, kind, the most
// characters typed, which keys it takes, whether the program computes it and
// whether editing it marks the window changed.

#include "KeyClass.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

enum class ControlKind {
    Text,       // a text box
    Check,      // a check box: "1" / "0"
    List,       // a combo box
    Forecheck,  // a text box with a red mark
};

struct FieldSpec {
    std::string name;  // the widget's objectName
    ControlKind kind;
    int maxLength;     // most characters typed; 0 = no limit
    KeyClass keys;
    bool readOnly;     // computed: locked, out of the Tab order, button-face colour
    bool marksDirty;   // its Change or Click marks the window changed
    int page = 0;      // the tab page it stands on
    int subPage = -1;  // the inner tab page, -1 for none
};

// Element i of control array base: "txtFchkNorm_3".
std::string controlName(std::string_view base, int index);

class FieldTable {
public:
    explicit FieldTable(std::vector<FieldSpec> fields);
    // In the order the window lists them.
    const std::vector<FieldSpec>& fields() const { return fields_; }
    const FieldSpec* find(std::string_view name) const;

private:
    std::vector<FieldSpec> fields_;
    std::map<std::string, std::size_t, std::less<>> byName_;
};

} // namespace vkr
