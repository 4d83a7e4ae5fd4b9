#include "mainwindow/MainOptions.h"

#include <gtest/gtest.h>

TEST(MainOptions, IgnoreErrorsIsNeverOnWithoutIgnoreWarnings)
{
    struct Case {
        bool warnings, errors;
        bool toggleErrors;
        bool wantWarnings, wantErrors;
    };
    const Case cases[] = {
        {false, false, true, true, true},    // errors on: warnings too
        {true, true, true, true, false},     // errors off: warnings stay
        {true, true, false, false, false},   // warnings off: errors too
        {false, false, false, true, false},  // warnings on: errors stay off
    };
    for (const Case& c : cases) {
        vkr::MainOptions o;
        o.ignoreWarnings = c.warnings;
        o.ignoreErrors = c.errors;
        c.toggleErrors ? o.toggleIgnoreErrors() : o.toggleIgnoreWarnings();
        EXPECT_EQ(o.ignoreWarnings, c.wantWarnings);
        EXPECT_EQ(o.ignoreErrors, c.wantErrors);
    }
}
