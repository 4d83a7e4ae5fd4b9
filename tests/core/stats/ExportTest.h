#pragma once
// The base of the export writer tests: the small export league in a
// temporary directory, the options and the scratch file's contents.

#include "ExportLeague.h"
#include "TempDir.h"

#include "stats/ExportOptions.h"

#include "common/League.h"

#include <gtest/gtest.h>

class ExportTest : public ::testing::Test {
protected:
    // Writes the fixture (as changed by the test) and opens it.
    void openLeague()
    {
        fixture.write(dir.path());
        league.open(dir.path());
    }
    std::string scratch() const { return vkrtest::readAll(dir.file("$$temp$$.TXT")); }
    std::vector<std::string> lines() const { return vkrtest::crlfLines(scratch()); }

    vkrtest::TempDir dir;
    vkrtest::ExportLeague fixture;
    vkr::League league;
    vkr::ExportOptions o;
};
