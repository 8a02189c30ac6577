/*
 * Implements the engine's text value on top of one std::string. Numbers become text through two
 * to_chars helpers shared by the constructors and the += operators, and the Add overloads chain
 * those operators. The trims edit the text in place, while splitting returns new pieces and leaves
 * the source as it was. Index and null arguments are checked here, so callers get a blank, an
 * empty text or no change.
 */
#include "engine/core/CXString.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <iostream>

namespace qv {

namespace {

// Same text as an output string stream with default settings, without its
// locale: to_chars with the general format is the C locale's "%g".
template <typename Number>
void Append_Integer(std::string& text, Number value) {
    // The longest 64-bit value takes 20 characters, sign included, so the conversion cannot run
    // out of room. to_chars writes no terminator, hence the append up to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    text.append(buffer, result.ptr);
}

// Six significant digits: 0.1f widened to double still gives "0.1", and 1234567.0 gives
// "1.23457e+06".
void Append_Floating(std::string& text, double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 6);
    text.append(buffer, result.ptr);
}

bool Is_Stream_Blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

// Null is turned into an empty text because std::string must not be built from a null pointer.
CXString::CXString(const char* text) : m_Text(text != nullptr ? text : "") {}

CXString::CXString(const std::string& text) : m_Text(text) {}

CXString::CXString(int value) { Append_Integer(m_Text, value); }

CXString::CXString(long value) { Append_Integer(m_Text, value); }

CXString::CXString(float value) { Append_Floating(m_Text, value); }

CXString& CXString::operator=(const char* text) {
    m_Text = text != nullptr ? text : "";
    return *this;
}

CXString& CXString::operator=(const std::string& text) {
    m_Text = text;
    return *this;
}

CXString& CXString::operator+=(const CXString& other) {
    m_Text += other.m_Text;
    return *this;
}

CXString& CXString::operator+=(const char* text) {
    if (text != nullptr) m_Text += text;
    return *this;
}

CXString& CXString::operator+=(const char& c) {
    m_Text += c;
    return *this;
}

CXString& CXString::operator+=(const unsigned char& c) {
    // Appended as one byte, not as a number: the value 65 adds "A".
    m_Text += static_cast<char>(c);
    return *this;
}

CXString& CXString::operator+=(const short& value) {
    Append_Integer(m_Text, value);
    return *this;
}

CXString& CXString::operator+=(const unsigned short& value) {
    Append_Integer(m_Text, value);
    return *this;
}

CXString& CXString::operator+=(const int& value) {
    Append_Integer(m_Text, value);
    return *this;
}

CXString& CXString::operator+=(const unsigned int& value) {
    Append_Integer(m_Text, value);
    return *this;
}

CXString& CXString::operator+=(const long& value) {
    Append_Integer(m_Text, value);
    return *this;
}

CXString& CXString::operator+=(const unsigned long& value) {
    Append_Integer(m_Text, value);
    return *this;
}

CXString& CXString::operator+=(const long long& value) {
    Append_Integer(m_Text, value);
    return *this;
}

CXString& CXString::operator+=(const unsigned long long& value) {
    Append_Integer(m_Text, value);
    return *this;
}

CXString& CXString::operator+=(const float& value) {
    Append_Floating(m_Text, value);
    return *this;
}

CXString& CXString::operator+=(const double& value) {
    Append_Floating(m_Text, value);
    return *this;
}

// Appends to the text already held instead of replacing it; the longer overloads do the same by
// splitting their arguments into smaller calls.
void CXString::Add(const CXString& a, const CXString& b) {
    *this += a;
    *this += b;
}

void CXString::Add(const CXString& a, const CXString& b, const CXString& c) {
    Add(a, b);
    *this += c;
}

void CXString::Add(const CXString& a, const CXString& b, const CXString& c, const CXString& d) {
    Add(a, b);
    Add(c, d);
}

void CXString::Add(const CXString& a, const CXString& b, const CXString& c, const CXString& d,
                   const CXString& e) {
    Add(a, b, c, d);
    *this += e;
}

void CXString::Add(const CXString& a, const CXString& b, const CXString& c, const CXString& d,
                   const CXString& e, const CXString& f, const CXString& g) {
    Add(a, b, c, d);
    Add(e, f, g);
}

// Reading stops at the first character that is not a digit, so " -42abc" gives -42 and "7.9" gives
// 7.
int CXString::ToInteger() const {
    std::size_t i = 0;
    const std::size_t length = m_Text.size();
    while (i < length && Is_Stream_Blank(m_Text[i])) ++i;
    bool negative = false;
    if (i < length && (m_Text[i] == '-' || m_Text[i] == '+')) {
        negative = m_Text[i] == '-';
        ++i;
    }
    // Accumulate toward the sign's limit so that INT_MIN is reachable.
    long long value = 0;
    bool any_digit = false;
    for (; i < length && m_Text[i] >= '0' && m_Text[i] <= '9'; ++i) {
        any_digit = true;
        value = value * 10 + (m_Text[i] - '0');
        // Clamping after each digit keeps value at 2147483648 or less, so the next multiplication
        // by ten fits a long long however many digits follow. Negated, that limit is exactly
        // INT_MIN; without a sign it is cut to INT_MAX below.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (!any_digit) return 0;
    if (negative) return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

char CXString::GetCharAtIndex(int index) const {
    if (index < 0 || index >= Get_Length()) return ' ';
    return m_Text[static_cast<std::size_t>(index)];
}

// Widens byte by byte without decoding, so a multi-byte character becomes several wide ones. The
// cast through unsigned char keeps bytes from 0x80 up from turning negative. The pointer belongs
// to m_Wide: the next call refills that buffer, and later changes to the text do not show in it.
const wchar_t* CXString::GetWideStringPointer() const {
    m_Wide.assign(m_Text.size(), L'\0');
    std::transform(m_Text.begin(), m_Text.end(), m_Wide.begin(),
                   [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
    return m_Wide.c_str();
}

CXStringArray CXString::GetAsStringArray(char separator) const {
    CXStringArray parts;
    // An empty text gives no pieces at all, not one empty piece.
    if (m_Text.empty()) return parts;
    // Sized once: readers split hundreds of records a load.
    parts.reserve(static_cast<std::size_t>(std::count(m_Text.begin(), m_Text.end(), separator)) + 1);
    std::size_t start = 0;
    for (;;) {
        // For "a,,b," the pieces start at 0, 2, 3 and 5. The last start equals the length, which
        // substr accepts and answers with an empty piece.
        const std::size_t found = m_Text.find(separator, start);
        if (found == std::string::npos) {
            parts.emplace_back(m_Text.substr(start));
            return parts;
        }
        parts.emplace_back(m_Text.substr(start, found - start));
        start = found + 1;
    }
}

void CXString::Trim_All_Chars(char c) { std::erase(m_Text, c); }

// Signs and points go too, so "-1.5" becomes "15".
void CXString::Trim_All_Non_Integer_Chars() {
    std::erase_if(m_Text, [](char c) { return c < '0' || c > '9'; });
}

// Only ever shortens: a length beyond the end changes nothing, and a negative one empties the
// text.
void CXString::Trim_To_Length(int length) {
    if (length < 0) length = 0;
    if (static_cast<std::size_t>(length) < m_Text.size()) m_Text.resize(static_cast<std::size_t>(length));
}

// Cuts from the first c to the end, c included: "a.b.c" becomes "a". Without c the text stays
// whole.
void CXString::Trim_Right_FirstOf(char c) {
    const std::size_t found = m_Text.find(c);
    if (found != std::string::npos) m_Text.erase(found);
}

// Cuts from the last c on, so "a.b.c" becomes "a.b". A last c at index 0 leaves the text alone:
// ".b" stays ".b" and is not emptied.
void CXString::Trim_Right_LastOf(char c) {
    const std::size_t found = m_Text.rfind(c);
    if (found != std::string::npos && found != 0) m_Text.erase(found);
}

// Drops what stands before the first c and keeps c itself: "a.b.c" becomes ".b.c". Here a missing
// c empties the text, unlike in the other three cuts.
void CXString::Trim_Left_FirstOf(char c) {
    const std::size_t found = m_Text.find(c);
    if (found == std::string::npos) {
        m_Text.clear();
        return;
    }
    m_Text.erase(0, found);
}

// Keeps the last c and what follows, so "a.b.c" becomes ".c"; without c nothing changes.
void CXString::Trim_Left_LastOf(char c) {
    const std::size_t found = m_Text.rfind(c);
    if (found != std::string::npos && found != 0) m_Text.erase(0, found);
}

// Removes leading characters as long as each is one of the given set, in whatever order they come.
// The callers pass plain arrays with no terminator, so count is what bounds the set.
void CXString::Trim_Left_Run(const char* chars, std::size_t count) {
    const std::size_t first_kept = m_Text.find_first_not_of(chars, 0, count);
    if (first_kept == std::string::npos) {
        m_Text.clear();
        return;
    }
    m_Text.erase(0, first_kept);
}

void CXString::Trim_Left_All(char c1) {
    const char chars[] = {c1};
    Trim_Left_Run(chars, 1);
}

void CXString::Trim_Left_All(char c1, char c2) {
    const char chars[] = {c1, c2};
    Trim_Left_Run(chars, 2);
}

void CXString::Trim_Left_All(char c1, char c2, char c3) {
    const char chars[] = {c1, c2, c3};
    Trim_Left_Run(chars, 3);
}

void CXString::Trim_Left_All(char c1, char c2, char c3, char c4) {
    const char chars[] = {c1, c2, c3, c4};
    Trim_Left_Run(chars, 4);
}

// Compares the last count characters of both texts: "map.txt" and "a.txt" match for 4. A count of
// zero or less matches anything, and a text shorter than count never matches.
bool CXString::EndEquals(int count, const CXString& other) const {
    if (count <= 0) return true;
    const auto n = static_cast<std::size_t>(count);
    if (m_Text.size() < n || other.m_Text.size() < n) return false;
    return m_Text.compare(m_Text.size() - n, n, other.m_Text, other.m_Text.size() - n, n) == 0;
}

void CXString::Show() const { std::cout << m_Text; }

// Returns a copy, so changing the result does not touch the list; Update_Element writes back.
CXString CXStringArray::Get_Element(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= size()) return CXString();
    return (*this)[static_cast<std::size_t>(index)];
}

void CXStringArray::Update_Element(int index, const CXString& text) {
    if (index < 0 || static_cast<std::size_t>(index) >= size()) return;
    (*this)[static_cast<std::size_t>(index)] = text;
}

}  // namespace qv
