/*
 * Wraps a single std::string, so copying a CString copies its text, and a pointer from GetString
 * or the const char* conversion holds only until that text next changes or the object goes. The
 * inline members that take a C string treat null as empty text. Lengths and positions are ints
 * counted in bytes, which in this encoding are also characters.
 */
#pragma once
// The framework's string: 8-bit text in Windows-1252, as the system keeps it.
#include <cstddef>
#include <string>

class CString {
public:
    CString() = default;
    CString(const char* s) : text_(s ? s : "") {}
    CString(const std::string& s) : text_(s) {}
    // The count is cut off at 0 before it becomes an unsigned size: a repeat of -1 gives empty
    // text, where a plain conversion would ask for a huge string.
    CString(char c, int repeat = 1) : text_(repeat > 0 ? repeat : 0, c) {}

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    operator const char*() const { return text_.c_str(); }
    const char* GetString() const { return text_.c_str(); }
    const std::string& Str() const { return text_; }
    // at() throws std::out_of_range outside the text. A negative i turns into a huge size_t and
    // throws too, and so does i == GetLength(): the terminator cannot be read this way.
    char GetAt(int i) const { return text_.at(static_cast<std::size_t>(i)); }
    char operator[](int i) const { return GetAt(i); }
    void SetAt(int i, char c) { text_.at(static_cast<std::size_t>(i)) = c; }

    CString& operator=(const char* s) { text_ = s ? s : ""; return *this; }
    CString& operator+=(const CString& s) { text_ += s.text_; return *this; }
    CString& operator+=(const char* s) { if (s) text_ += s; return *this; }
    CString& operator+=(char c) { text_ += c; return *this; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.text_ + b.text_); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.text_ + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.text_); }
    friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
    friend bool operator==(const CString& a, const char* b) { return a.text_ == (b ? b : ""); }
    friend bool operator!=(const CString& a, const CString& b) { return a.text_ != b.text_; }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    // Compares bytes as unsigned values, so "Z" sorts before "a" and accented letters after both.
    friend bool operator<(const CString& a, const CString& b) { return a.text_ < b.text_; }

    int Compare(const char* s) const { return text_.compare(s ? s : ""); }
    int CompareNoCase(const char* s) const;
    int Find(char c, int start = 0) const;
    int Find(const char* s, int start = 0) const;
    int ReverseFind(char c) const;
    CString Left(int n) const;
    CString Right(int n) const;
    CString Mid(int first, int n = -1) const;
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim() { TrimRight(); return TrimLeft(); }
    void MakeUpper();
    void MakeLower();
    int Replace(const char* old_text, const char* new_text);
    // The hidden `this` counts as argument 1, so the format is argument 2 and the values checked
    // against it start at 3.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Direct access to a buffer of at least `min_length` characters; the
    // length is taken from the terminator at ReleaseBuffer.
    char* GetBuffer(int min_length);
    void ReleaseBuffer(int new_length = -1);

private:
    std::string text_;
};
