// Splitting a small text file into lines, for the two readers.
#pragma once

#include <string>
#include <string_view>

namespace profile_lines {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Calls f(line) for each line without its "\n"; a last line without one counts too.
template <class F> bool ForEachLine(std::string_view text, F&& f) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!f(line)) return false;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return true;
}

inline bool Blank(char c) {
    return c == ' ' || c == '\t';
}

inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && Blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A file as an editor may have saved it, as the readers take it: without a UTF-8 byte-order
// mark, with "\r\n" read as "\n" and a tab as a space. A carriage return anywhere else stays,
// and a reader refuses it.
inline std::string Readable(std::string_view raw) {
    if (raw.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        raw.remove_prefix(kByteOrderMark.size());
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\r' && (i + 1 == raw.size() || raw[i + 1] == '\n')) continue;
        out += c == '\t' ? ' ' : c;
    }
    return out;
}

// A plain decimal number without sign, at most nine digits.
inline bool ParseCount(std::string_view s, int& out) {
    if (s.empty() || s.size() > 9) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

} // namespace profile_lines
