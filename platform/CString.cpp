/*
 * Text operations on one std::string, text_, with positions and lengths as int and -1 for not
 * found. Lengths count chars, so a multi-byte character counts as several. Cutting out a part
 * gives a new string, while trimming, case changes, replacing and formatting alter the object
 * itself. Direct writing goes through GetBuffer, and ReleaseBuffer must follow to set the length
 * again.
 */
#include "platform/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/TextCompare.h"

int CString::CompareNoCase(const char* s) const
{
    return ostrel::platform::CompareNoCase(text_.c_str(), s);
}

int CString::Find(char c, int start) const
{
    // A start equal to the length is allowed and simply finds no char.
    if (start < 0 || start > GetLength())
        return -1;
    auto p = text_.find(c, static_cast<std::size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* s, int start) const
{
    if (!s || start < 0 || start > GetLength())
        return -1;
    auto p = text_.find(s, static_cast<std::size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char c) const
{
    auto p = text_.rfind(c);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

CString CString::Left(int n) const
{
    n = std::clamp(n, 0, GetLength());
    return CString(text_.substr(0, static_cast<std::size_t>(n)));
}

CString CString::Right(int n) const
{
    n = std::clamp(n, 0, GetLength());
    return CString(text_.substr(text_.size() - static_cast<std::size_t>(n)));
}

CString CString::Mid(int first, int n) const
{
    first = std::clamp(first, 0, GetLength());
    // A negative n, or one too large, means up to the end: Mid(4, 5) of "abcdef" cuts n to 2 and
    // gives "ef".
    if (n < 0 || first + n > GetLength())
        n = GetLength() - first;
    return CString(text_.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(n)));
}

CString& CString::TrimLeft()
{
    std::size_t i = 0;
    // The cast matters: isspace is undefined for a negative char.
    while (i < text_.size() && std::isspace(static_cast<unsigned char>(text_[i])))
        ++i;
    text_.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    while (!text_.empty() && std::isspace(static_cast<unsigned char>(text_.back())))
        text_.pop_back();
    return *this;
}

void CString::MakeUpper()
{
    for (char& c : text_)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void CString::MakeLower()
{
    for (char& c : text_)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

int CString::Replace(const char* old_text, const char* new_text)
{
    // An empty search text would match at every position, and the loop might never end.
    if (!old_text || !*old_text)
        return 0;
    // Copies, since either argument may point into text_, which the loop rewrites.
    const std::string from(old_text), to(new_text ? new_text : "");
    int count = 0;
    // The search resumes after the inserted text, so "a" to "aa" turns "aba" into "aabaa" with a
    // count of 2.
    for (std::size_t p = text_.find(from); p != std::string::npos; p = text_.find(from, p + to.size())) {
        text_.replace(p, from.size(), to);
        ++count;
    }
    return count;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up an argument list, so the first pass takes a copy and the second the
    // original.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0)
        std::vsnprintf(out.data(), out.size() + 1, format, args);
    va_end(args);
    // text_ changes only now, so an argument may point into it.
    text_ = std::move(out);
}

char* CString::GetBuffer(int min_length)
{
    if (min_length > GetLength())
        text_.resize(static_cast<std::size_t>(min_length));
    return text_.data();
}

void CString::ReleaseBuffer(int new_length)
{
    // Cuts at the first null: after GetBuffer(10) and writing "abc" with its null, the length is
    // 3.
    if (new_length < 0)
        new_length = static_cast<int>(std::strlen(text_.c_str()));
    text_.resize(static_cast<std::size_t>(new_length));
}
