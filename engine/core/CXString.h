#pragma once
// The text value of the engine: a byte string with value semantics.
#include <string>
#include <vector>

namespace qv {

class CXStringArray;

class CXString {
public:
    CXString() = default;
    CXString(const char* text);  // NOLINT: implicit on purpose, texts are passed in quotes
    CXString(const std::string& text);  // NOLINT
    explicit CXString(int value);
    explicit CXString(long value);
    explicit CXString(float value);

    CXString& operator=(const char* text);
    CXString& operator=(const std::string& text);

    CXString& operator+=(const CXString& other);
    CXString& operator+=(const char* text);
    // Characters are appended as themselves, every other number as its text.
    CXString& operator+=(const char& c);
    CXString& operator+=(const unsigned char& c);
    CXString& operator+=(const short& value);
    CXString& operator+=(const unsigned short& value);
    CXString& operator+=(const int& value);
    CXString& operator+=(const unsigned int& value);
    CXString& operator+=(const long& value);
    CXString& operator+=(const unsigned long& value);
    CXString& operator+=(const long long& value);
    CXString& operator+=(const unsigned long long& value);
    CXString& operator+=(const float& value);
    CXString& operator+=(const double& value);

    friend CXString operator+(const CXString& a, const CXString& b) {
        CXString result(a);
        result += b;
        return result;
    }
    friend bool operator==(const CXString& a, const CXString& b) { return a.m_Text == b.m_Text; }
    friend bool operator!=(const CXString& a, const CXString& b) { return !(a == b); }

    void Add(const CXString& a, const CXString& b);
    void Add(const CXString& a, const CXString& b, const CXString& c);
    void Add(const CXString& a, const CXString& b, const CXString& c, const CXString& d);
    void Add(const CXString& a, const CXString& b, const CXString& c, const CXString& d,
             const CXString& e);
    void Add(const CXString& a, const CXString& b, const CXString& c, const CXString& d,
             const CXString& e, const CXString& f, const CXString& g);

    // Leading blanks, an optional sign, then digits; 0 when no number starts the
    // text. Values beyond the int range saturate at its limits.
    int ToInteger() const;
    // A blank for an index outside the text.
    char GetCharAtIndex(int index) const;
    const char* GetStringPointer() const { return m_Text.c_str(); }
    const wchar_t* GetWideStringPointer() const;
    // Empty pieces are kept: "a,,b," gives "a", "", "b", "".
    CXStringArray GetAsStringArray(char separator) const;

    void Trim_All_Chars(char c);
    void Trim_All_Non_Integer_Chars();
    void Trim_To_Length(int length);
    void Trim_Right_FirstOf(char c);
    void Trim_Right_LastOf(char c);
    void Trim_Left_FirstOf(char c);
    void Trim_Left_LastOf(char c);
    void Trim_Left_All(char c1);
    void Trim_Left_All(char c1, char c2);
    void Trim_Left_All(char c1, char c2, char c3);
    void Trim_Left_All(char c1, char c2, char c3, char c4);

    bool EndEquals(int count, const CXString& other) const;
    void Show() const;

    int Get_Length() const { return static_cast<int>(m_Text.size()); }
    bool Is_Empty() const { return m_Text.empty(); }
    const std::string& Get_Std_String() const { return m_Text; }

private:
    void Trim_Left_Run(const char* chars, std::size_t count);

    std::string m_Text;
    // Filled only on request by GetWideStringPointer.
    mutable std::wstring m_Wide;
};

class CXStringArray : public std::vector<CXString> {
public:
    using std::vector<CXString>::vector;

    // An empty text for an index outside the list.
    CXString Get_Element(int index) const;
    // Nothing for an index outside the list.
    void Update_Element(int index, const CXString& text);
};

}  // namespace qv
