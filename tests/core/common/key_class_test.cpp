/*
 * Checks which typed characters filterKey lets into a field of a given key class. The function
 * returns the character to insert, possibly changed to upper case, or nullopt to refuse it. The
 * first test goes through a table of class, typed character and expected result, and the second
 * shows that control characters get past each class listed.
 */
#include "common/KeyClass.h"

#include <gtest/gtest.h>

using vkr::KeyClass;

TEST(KeyClass, TakesItsCharactersAndTurnsLettersToUpperCase)
{
    struct Case {
        KeyClass keys;
        char32_t typed;
        std::optional<char32_t> result;
    };
    // Accepted and refused neighbours mark the limits: ZeroToFour takes 4 but not 5, LineAssign
    // takes 5 but neither 6 nor 0. Upper case applies to LineAssign and Last10, while Any returns
    // x as typed.
    const Case cases[] = {
        {KeyClass::Digits, U'7', U'7'},          {KeyClass::Digits, U'-', std::nullopt},
        {KeyClass::Digits, U'.', std::nullopt},  {KeyClass::Digits, U' ', std::nullopt},
        {KeyClass::Digits, U'\u00B2', std::nullopt},  // superscript two
        {KeyClass::Decimal, U'7', U'7'},         {KeyClass::Decimal, U'.', U'.'},
        {KeyClass::Decimal, U',', std::nullopt}, {KeyClass::Decimal, U'-', std::nullopt},
        {KeyClass::ZeroToFour, U'0', U'0'},      {KeyClass::ZeroToFour, U'4', U'4'},
        {KeyClass::ZeroToFour, U'5', std::nullopt},
        {KeyClass::LineAssign, U'c', U'C'},      {KeyClass::LineAssign, U'C', U'C'},
        {KeyClass::LineAssign, U'5', U'5'},      {KeyClass::LineAssign, U'6', std::nullopt},
        {KeyClass::LineAssign, U'0', std::nullopt},
        {KeyClass::Last10, U'w', U'W'},          {KeyClass::Last10, U'T', U'T'},
        {KeyClass::Last10, U'l', U'L'},          {KeyClass::Last10, U'x', std::nullopt},
        {KeyClass::Any, U'x', U'x'},             {KeyClass::Any, U'\u00E9', U'\u00E9'},
        {KeyClass::MinSec, U'9', U'9'},          {KeyClass::MinSec, U':', U':'},
        {KeyClass::MinSec, U'.', std::nullopt},  {KeyClass::MinSec, U'a', std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vkr::filterKey(c.keys, c.typed), c.result) << int(c.keys) << " U+" << std::hex << unsigned(c.typed);
}

// If a class refused these, a field limited to digits could not be corrected or left by keyboard.
TEST(KeyClass, ControlCharactersPassEveryClass)
{
    // Tab, Backspace, Enter, Escape and Delete move or edit; they are not text.
    for (KeyClass keys : {KeyClass::Any, KeyClass::Digits, KeyClass::Decimal, KeyClass::LineAssign,
                          KeyClass::ZeroToFour, KeyClass::Last10, KeyClass::MinSec})
        for (char32_t c : {U'\t', U'\b', U'\r', U'\x1B', U'\x7F', U'\x16'})
            EXPECT_EQ(vkr::filterKey(keys, c), c) << int(keys) << " " << unsigned(c);
}
