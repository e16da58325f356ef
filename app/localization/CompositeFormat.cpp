/*
 * Fills numbered placeholders in one pass from left to right. Format copies plain text, halves
 * doubled braces and hands any other opening brace to ParsePlaceholder. That function checks only
 * the syntax and finds the end; Format then checks the index against the arguments and pads.
 * Inserted arguments are not scanned again, so braces inside a parameter stay as they are.
 */
#include "app/localization/CompositeFormat.h"

#include <cstddef>

namespace {

// Reads "{index[,align][:format]}" starting at pattern[open] == '{'. On success sets the end (one past
// the closing brace), the index and the alignment.
bool ParsePlaceholder(std::string_view pattern, size_t open, size_t& end, size_t& index, long& align) {
    // For "{1,-8}x" with open 0 the results are index 1, align -8 and end 6. After a failure the
    // outputs may be half written and must not be used.
    size_t i = open + 1;
    const size_t n = pattern.size();
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (i >= n || !isDigit(pattern[i])) return false;
    index = 0;
    while (i < n && isDigit(pattern[i])) {
        index = index * 10 + static_cast<size_t>(pattern[i] - '0');
        // Testing after each digit also keeps the number from wrapping, however long the run of
        // digits is.
        if (index > 1000000) return false;  // no table text has that many parameters
        ++i;
    }
    while (i < n && pattern[i] == ' ') ++i;
    align = 0;
    if (i < n && pattern[i] == ',') {
        ++i;
        while (i < n && pattern[i] == ' ') ++i;
        bool negative = false;
        if (i < n && pattern[i] == '-') {
            negative = true;
            ++i;
        }
        if (i >= n || !isDigit(pattern[i])) return false;
        long width = 0;
        while (i < n && isDigit(pattern[i])) {
            width = width * 10 + (pattern[i] - '0');
            // Limits the padding one placeholder can ask for to 100000 spaces and keeps the sum
            // from overflowing.
            if (width > 100000) return false;
            ++i;
        }
        align = negative ? -width : width;
        while (i < n && pattern[i] == ' ') ++i;
    }
    if (i < n && pattern[i] == ':') {
        // The format part runs to the closing brace; braces inside it must be doubled.
        ++i;
        while (i < n) {
            if (pattern[i] == '}') {
                // In "{0:a}}b}" the pair is skipped as part of the format and the last brace
                // closes the placeholder.
                if (i + 1 < n && pattern[i + 1] == '}') {
                    i += 2;
                    continue;
                }
                break;
            }
            if (pattern[i] == '{') {
                if (i + 1 < n && pattern[i + 1] == '{') {
                    i += 2;
                    continue;
                }
                return false;
            }
            ++i;
        }
    }
    if (i >= n || pattern[i] != '}') return false;
    end = i + 1;
    return true;
}

// Display width of a UTF-8 text in code points (padding counts characters, not bytes).
size_t CodePoints(std::string_view text) {
    size_t count = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte letter
    // counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

CompositeFormatResult CompositeFormat::Format(std::string_view pattern, const std::vector<std::string>& args) {
    CompositeFormatResult result;
    std::string& out = result.text;
    out.reserve(pattern.size() + 16);
    const size_t n = pattern.size();
    size_t i = 0;
    while (i < n) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                out += '}';
                result.unresolved.emplace_back("}");
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t end = 0, index = 0;
        long align = 0;
        // The parse must be tested first, because index means something only when it succeeds.
        if (!ParsePlaceholder(pattern, i, end, index, align) || index >= args.size()) {
            // Copy the placeholder (or just the lone brace) unchanged.
            const size_t close = pattern.find('}', i + 1);
            const size_t nextOpen = pattern.find('{', i + 1);
            // "{name}" is kept whole. If another brace opens before the closing one, only the lone
            // brace is copied, so the later placeholder still gets its turn: "{ {0}" with "x"
            // gives "{ x".
            const bool whole =
                close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen);
            const size_t stop = whole ? close + 1 : i + 1;
            const std::string_view kept = pattern.substr(i, stop - i);
            out.append(kept);
            result.unresolved.emplace_back(kept);
            i = stop;
            continue;
        }
        const std::string& arg = args[index];
        const size_t width = static_cast<size_t>(align < 0 ? -align : align);
        const size_t length = CodePoints(arg);
        // The comparison prevents an unsigned wrap. "{0,5}" with "42" gets three spaces, and a
        // text longer than the width is not cut.
        const size_t pad = width > length ? width - length : 0;
        if (align > 0) out.append(pad, ' ');
        out += arg;
        if (align < 0) out.append(pad, ' ');
        i = end;
    }
    return result;
}
