/*
 * Fixes the text behaviour of CXString and of the CXStringArray it splits into: number formatting,
 * appending, parsing, character access, splitting, trimming and element access. Many checks sit in
 * a local table of inputs and expected results that one loop walks, so a new case is usually a new
 * row. The tests share no state and can run in any order. Parts turns an array into plain
 * std::string values so that a whole split can be compared in one expression.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/CXString.h"

using qv::CXString;
using qv::CXStringArray;

namespace {

// Keeps the order and the empty pieces, so comparing the result with a braced list checks count,
// order and content together.
std::vector<std::string> Parts(const CXStringArray& array) {
    std::vector<std::string> parts;
    for (const CXString& part : array) parts.push_back(part.Get_Std_String());
    return parts;
}

}  // namespace

TEST(CXStringNumbers, ConstructorsGiveDecimalAndDefaultStreamText) {
    struct Case {
        CXString value;
        const char* expected;
    };
    // The float rows follow default stream formatting with six significant digits. 999999.0f still
    // fits and prints in full, 1000000.0f needs a seventh digit and becomes 1e+06. At the small
    // end 0.0001f stays in fixed form and 0.00001f switches to 1e-05.
    const Case cases[] = {
        {CXString(0), "0"},
        {CXString(-42), "-42"},
        {CXString(INT_MIN), "-2147483648"},
        {CXString(1234567890L), "1234567890"},
        {CXString(-9000000000L), "-9000000000"},
        {CXString(0.85f), "0.85"},
        {CXString(2.0f), "2"},
        {CXString(100.0f), "100"},
        {CXString(10000000.0f), "1e+07"},
        {CXString(123456789.0f), "1.23457e+08"},
        {CXString(0.0001f), "0.0001"},
        {CXString(0.00001f), "1e-05"},
        {CXString(-1.5f), "-1.5"},
        {CXString(1.0f / 3.0f), "0.333333"},
        {CXString(999999.0f), "999999"},
        {CXString(1000000.0f), "1e+06"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.Get_Std_String(), c.expected);
}

TEST(CXStringNumbers, AppendingCharactersAndNumbers) {
    CXString s;
    s += 'x';
    // The type decides the form: an unsigned char of 65 goes in as the character A, the unsigned
    // short of 65 on the next line as the digits 65.
    s += static_cast<unsigned char>(65);
    s += static_cast<unsigned short>(65);
    s += static_cast<short>(-7);
    s += 12;
    // This value and the next are above INT_MAX, so a detour through int would change the digits
    // in the result.
    s += 3000000000u;
    s += 4000000000UL;
    s += -5L;
    s += 2.5f;
    s += 0.125;
    s += 1e20;
    EXPECT_EQ(s.Get_Std_String(), "xA65-71230000000004000000000-52.50.1251e+20");
}

TEST(CXStringNumbers, NullAndTextAppends) {
    CXString s("ab");
    // The typed variable selects the const char* overloads. A null pointer appends nothing and
    // constructs an empty string.
    const char* none = nullptr;
    s += none;
    s += CXString("cd");
    s += "ef";
    EXPECT_EQ(s, "abcdef");
    EXPECT_EQ(CXString(none), "");
    CXString t;
    t.Add("1", "2");
    t.Add("3", "4", "5");
    t.Add("6", "7", "8", "9");
    t.Add("a", "b", "c", "d", "e");
    // The arguments are joined in call order behind the text already there, so the five Add calls
    // build one running sequence.
    t.Add("f", "g", "h", "i", "j", "k", "l");
    EXPECT_EQ(t, "123456789abcdefghijkl");
    EXPECT_EQ(CXString("x") + CXString("y"), "xy");
    // A trailing blank counts in comparisons.
    EXPECT_NE(CXString("x"), CXString("x "));
}

TEST(CXStringNumbers, ToInteger) {
    struct Case {
        const char* text;
        int expected;
    };
    // Parsing skips leading whitespace, takes one optional sign and reads digits up to the first
    // other character: "12ab" gives 12 and "1,2" gives 1. A blank after the sign ends the number
    // before it starts, so "- 5" gives 0, the same result as text without digits.
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"12ab", 12},
        {" 7", 7},
        {"\t\n 8", 8},
        {"-3", -3},
        {"+4", 4},
        {"-", 0},
        {"- 5", 0},
        {"007", 7},
        {"1,2", 1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        // Beyond the int range the value saturates.
        {"2147483648", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(CXString(c.text).ToInteger(), c.expected) << c.text;
}

TEST(CXStringAccess, CharacterOutsideTheTextIsABlank) {
    const CXString s("ab");
    EXPECT_EQ(s.GetCharAtIndex(0), 'a');
    EXPECT_EQ(s.GetCharAtIndex(1), 'b');
    EXPECT_EQ(s.GetCharAtIndex(-1), ' ');
    // Index 2 equals the length, so it is the first one past the text and reads as a blank, not as
    // a terminator.
    EXPECT_EQ(s.GetCharAtIndex(2), ' ');
    EXPECT_EQ(CXString().GetCharAtIndex(0), ' ');
    EXPECT_EQ(s.GetCharAtIndex(INT_MIN), ' ');
}

TEST(CXStringAccess, WideCopyWidensEachByte) {
    const CXString s("A\xE9");
    const std::wstring wide = s.GetWideStringPointer();
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[0], L'A');
    // Where char is signed the byte E9 is negative. It has to be widened as an unsigned value, or
    // sign extension would give a different wide character.
    EXPECT_EQ(wide[1], static_cast<wchar_t>(0xE9));
}

TEST(CXStringAccess, CopiesAreIndependent) {
    CXString a("one");
    CXString b(a);
    // Appending to the copy must not reach the string it was made from.
    b += "two";
    EXPECT_EQ(a, "one");
    EXPECT_EQ(b, "onetwo");
}

TEST(CXStringSplit, EmptyPiecesAreKept) {
    struct Case {
        const char* text;
        char separator;
        std::vector<std::string> expected;
    };
    // A text with n separators gives n + 1 pieces, so "a,b," ends in an empty piece and "," gives
    // two. Empty text is the exception and gives no pieces. In the last row the leading # makes
    // piece 0 empty, so the records start at index 1.
    const Case cases[] = {
        {"", ',', {}},
        {"#a,b,", '#', {"", "a,b,"}},
        {"a,b,", ',', {"a", "b", ""}},
        {"abc", ',', {"abc"}},
        {",", ',', {"", ""}},
        {",,", ',', {"", "", ""}},
        {"a,,b", ',', {"a", "", "b"}},
        {"#1,2,#3,4,", '#', {"", "1,2,", "3,4,"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parts(CXString(c.text).GetAsStringArray(c.separator)), c.expected) << c.text;
}

TEST(CXStringTrim, EveryTrim) {
    using Trim = void (*)(CXString&);
    struct Case {
        const char* name;
        const char* text;
        Trim trim;
        const char* expected;
    };
    // Right trims drop the separator with the tail ("a.b.c" becomes "a"), left trims keep it
    // ("abcbd" becomes "bcbd"). When the character is absent the text stays as it was, except for
    // Trim_Left_FirstOf, which empties it. The two LastOf trims also ignore a match at index 0.
    // Trim_Left_All strips leading characters that belong to the given set, in whatever order they
    // come.
    const Case cases[] = {
        {"all chars", "a\r\nb\r", [](CXString& s) { s.Trim_All_Chars('\r'); }, "a\nb"},
        {"non-integer", "-12ab3 4", [](CXString& s) { s.Trim_All_Non_Integer_Chars(); }, "1234"},
        {"length shorter", "abcdef", [](CXString& s) { s.Trim_To_Length(3); }, "abc"},
        {"length longer", "abc", [](CXString& s) { s.Trim_To_Length(10); }, "abc"},
        {"length zero", "abc", [](CXString& s) { s.Trim_To_Length(0); }, ""},
        {"length negative", "abc", [](CXString& s) { s.Trim_To_Length(-1); }, ""},
        {"right first of", "gamestate_c1_s1.stx",
         [](CXString& s) { s.Trim_Right_FirstOf('.'); }, "gamestate_c1_s1"},
        {"right first of, two", "a.b.c", [](CXString& s) { s.Trim_Right_FirstOf('.'); }, "a"},
        {"right first of, absent", "abc", [](CXString& s) { s.Trim_Right_FirstOf('.'); }, "abc"},
        {"right first of, leading", ".abc", [](CXString& s) { s.Trim_Right_FirstOf('.'); }, ""},
        {"right last of", "abca", [](CXString& s) { s.Trim_Right_LastOf('a'); }, "abc"},
        {"right last of, only first", "abc", [](CXString& s) { s.Trim_Right_LastOf('a'); }, "abc"},
        {"right last of, absent", "abc", [](CXString& s) { s.Trim_Right_LastOf('z'); }, "abc"},
        {"left first of", "abcbd", [](CXString& s) { s.Trim_Left_FirstOf('b'); }, "bcbd"},
        {"left first of, absent", "abc", [](CXString& s) { s.Trim_Left_FirstOf('z'); }, ""},
        {"left last of", "abcbd", [](CXString& s) { s.Trim_Left_LastOf('b'); }, "bd"},
        {"left last of, absent", "abc", [](CXString& s) { s.Trim_Left_LastOf('z'); }, "abc"},
        {"left last of, only first", "abc", [](CXString& s) { s.Trim_Left_LastOf('a'); }, "abc"},
        {"left all 1", "  a b", [](CXString& s) { s.Trim_Left_All(' '); }, "a b"},
        {"left all 2", " \t \tx ", [](CXString& s) { s.Trim_Left_All(' ', '\t'); }, "x "},
        {"left all 3", "0-+0x", [](CXString& s) { s.Trim_Left_All('0', '-', '+'); }, "x"},
        {"left all 4", "abcdabce", [](CXString& s) { s.Trim_Left_All('a', 'b', 'c', 'd'); }, "e"},
        {"left all, only them", "  \t", [](CXString& s) { s.Trim_Left_All(' ', '\t'); }, ""},
        {"left all, none", "x  ", [](CXString& s) { s.Trim_Left_All(' '); }, "x  "},
        {"trims are exact", "Abc", [](CXString& s) { s.Trim_All_Chars('a'); }, "Abc"},
    };
    for (const Case& c : cases) {
        CXString s(c.text);
        c.trim(s);
        EXPECT_EQ(s.Get_Std_String(), c.expected) << c.name;
    }
}

TEST(CXStringTrim, EndEquals) {
    const CXString s("file.stx");
    // A count of zero or less compares nothing and is true for whatever text is passed.
    EXPECT_TRUE(s.EndEquals(0, CXString("zzz")));
    EXPECT_TRUE(s.EndEquals(-2, CXString("")));
    EXPECT_TRUE(s.EndEquals(4, CXString(".stx")));
    // Only the last three characters of both strings are compared, so the longer "a.stx" still
    // matches.
    EXPECT_TRUE(s.EndEquals(3, CXString("a.stx")));
    EXPECT_FALSE(s.EndEquals(4, CXString(".mpx")));
    // The count may not exceed the length of either text: ".stx" has four characters, and the next
    // line asks for nine of eight, which fails although the texts are equal.
    EXPECT_FALSE(s.EndEquals(5, CXString(".stx")));
    EXPECT_FALSE(s.EndEquals(9, CXString("file.stx")));
}

TEST(CXStringArrayTest, OutOfRangeReadsEmptyAndUpdatesNothing) {
    CXStringArray array = CXString("a,b").GetAsStringArray(',');
    EXPECT_EQ(array.Get_Element(1), "b");
    EXPECT_EQ(array.Get_Element(2), "");
    EXPECT_EQ(array.Get_Element(-1), "");
    array.Update_Element(0, "z");
    // Index 2 equals the size. An update there neither appends nor changes an element.
    array.Update_Element(2, "nope");
    array.Update_Element(-1, "nope");
    EXPECT_EQ(Parts(array), (std::vector<std::string>{"z", "b"}));

    CXStringArray copy;
    copy.push_back("old");
    // Assignment replaces the old content, so "old" must be gone.
    copy = array;
    EXPECT_EQ(Parts(copy), Parts(array));
    const CXStringArray& same = copy;
    // same refers to copy itself, so this is a self-assignment, and both elements have to survive
    // it.
    copy = same;
    EXPECT_EQ(copy.size(), 2u);
}
