/*
 * Writes JSON trees as compact text, parses text into trees under a nesting limit, and measures
 * how deep a tree or text goes. Dump walks a tree through AppendValue, which hands floats to
 * AppendNumber and strings to AppendString. Both ParseText overloads run ParseChecked, where a
 * counting builder stops the parser at the first container too deep and FindTooDeep then rescans
 * the text for its position. JSON errors come back as a ParseFailure rather than an exception, and
 * the output tree is replaced only on success.
 */
#include "engine/Json.h"

#include <cstring>

namespace engine::Json::Detail {
namespace {

using Ordered = nlohmann::ordered_json;

// Lays out the shortest round-trip digits of a double: plain decimal for everyday magnitudes
// (always with a point, so it reads back as a float), exponent form for the very large and small.
void AppendNumber(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";  // JSON has no NaN or infinity
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

    // text is "[-]d[.ddd]e(+|-)xx"
    const std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so e+20 is read from the 2 and e-05 from the
    // minus sign.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    if (!mantissa.empty() && mantissa.front() == '-') {
        out += '-';
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (const char c : mantissa) {
        if (c != '.') digits += c;
    }

    // For example, 1250 is 1.25e+03: digits 125, point 4, so one zero is added and 1250.0 comes
    // out. 12.5 has point 2 and splits into 12 and 5.
    const int point = exponent + 1;  // digits before the decimal point
    const int size = static_cast<int>(digits.size());
    // Plain form covers magnitudes below 1e15: 1e14 has point 15 and is spelled out, 1e15 has
    // point 16 and stays 1e+15. Zero has digits 0 and point 1, giving 0.0.
    if (point > 0 && point <= 15) {
        if (size <= point) {
            out += digits;
            out.append(static_cast<std::size_t>(point - size), '0');
            out += ".0";
        } else {
            out.append(digits, 0, static_cast<std::size_t>(point));
            out += '.';
            out.append(digits, static_cast<std::size_t>(point));
        }
    } else if (point <= 0 && point > -4) {
        // 0.00125 is 1.25e-03, so point is -2 and two zeros precede 125. The smallest plain
        // magnitude is 0.0001 (point -3); 0.00001 stays 1e-05.
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else {
        // The sign is already written, so it is cut here. A form without a point, such as 1e+20,
        // still reads back as a float because of its exponent.
        out += text.substr(text.front() == '-' ? 1 : 0);
    }
}

void AppendString(const std::string& value, std::string& out) {
    // nlohmann escapes for us; invalid UTF-8 is replaced rather than thrown on.
    out += Ordered(value).dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

void AppendValue(const Ordered& value, std::string& out) {
    using Type = Ordered::value_t;
    // Recurses once per level of nesting. Integers are written without a point and finite floats
    // with a point or an exponent, so the two stay apart when parsed again.
    switch (value.type()) {
        case Type::boolean:
            out += *value.get_ptr<const Ordered::boolean_t*>() ? "true" : "false";
            break;
        case Type::number_integer:
            out += std::to_string(*value.get_ptr<const Ordered::number_integer_t*>());
            break;
        case Type::number_unsigned:
            out += std::to_string(*value.get_ptr<const Ordered::number_unsigned_t*>());
            break;
        case Type::number_float:
            AppendNumber(*value.get_ptr<const Ordered::number_float_t*>(), out);
            break;
        case Type::string:
            AppendString(*value.get_ptr<const Ordered::string_t*>(), out);
            break;
        case Type::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                AppendValue(element, out);
            }
            out += ']';
            break;
        }
        case Type::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                AppendString(it.key(), out);
                out += ':';
                AppendValue(it.value(), out);
            }
            out += '}';
            break;
        }
        case Type::null:
        case Type::binary:
        case Type::discarded:
            // Binary data has no JSON text form and is lost here: it reads back as null.
            out += "null";
            break;
    }
}

}  // namespace

bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error) {
    ParseFailure failure;
    if (ParseText(text, out, failure, Comments::Allowed)) return true;
    error = std::move(failure.message);
    return false;
}

std::string Dump(const nlohmann::ordered_json& value) {
    std::string out;
    AppendValue(value, out);
    return out;
}

// Gives the double whose short decimal form matches the float's. 0.1f widened directly is
// 0.10000000149011612; through the text 1e-01 it becomes 0.1, so Dump writes 0.1.
double ShortestFloat(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    // Scientific form gives the fewest significant digits (plain form may spell out a large integer).
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    double result = 0.0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

const char* KindName(nlohmann::json::value_t type) {
    using Type = nlohmann::json::value_t;
    switch (type) {
        case Type::null:
            return "null";
        case Type::boolean:
            return "boolean";
        case Type::number_integer:
        case Type::number_unsigned:
            return "integer";
        case Type::number_float:
            return "floating-point number";
        case Type::string:
            return "string";
        case Type::array:
            return "array";
        case Type::object:
            return "object";
        case Type::binary:
            return "binary";
        case Type::discarded:
            return "discarded value";
    }
    return "unknown value";
}

}  // namespace engine::Json::Detail

namespace engine::Json {
namespace {

/// The library's own tree builder with a count of open arrays and objects: the parse stops at the
/// first one past MaxDepth, at no cost to a text within it.
template <class J>
class DepthLimitedBuilder {
public:
    // The builder writes into out by reference, so the tree must outlive it. Exceptions stay on,
    // so syntax errors reach the catch block in ParseChecked.
    explicit DepthLimitedBuilder(J& out) : builder_(out, /*allow_exceptions=*/true) {}

    bool null() { return builder_.null(); }
    bool boolean(bool value) { return builder_.boolean(value); }
    bool number_integer(typename J::number_integer_t value) { return builder_.number_integer(value); }
    bool number_unsigned(typename J::number_unsigned_t value) { return builder_.number_unsigned(value); }
    bool number_float(typename J::number_float_t value, const typename J::string_t& text) {
        return builder_.number_float(value, text);
    }
    bool string(typename J::string_t& value) { return builder_.string(value); }
    bool binary(typename J::binary_t& value) { return builder_.binary(value); }
    bool key(typename J::string_t& value) { return builder_.key(value); }
    // Open runs first: when it refuses, the container is never added to the tree, and the false
    // return makes sax_parse stop.
    bool start_object(std::size_t size) { return Open() && builder_.start_object(size); }
    bool end_object() {
        --depth_;
        return builder_.end_object();
    }
    bool start_array(std::size_t size) { return Open() && builder_.start_array(size); }
    bool end_array() {
        --depth_;
        return builder_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        return builder_.parse_error(position, token, error);  // throws it
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool Open() {
        // Exactly MaxDepth open containers pass; the next one fails. Closing lowers the count, so
        // siblings do not add up: [[],[]] never goes past 2.
        if (++depth_ <= MaxDepth) return true;
        tooDeep_ = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<J> builder_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

template <class J>
bool ParseChecked(std::string_view text, J& out, ParseFailure& failure, Comments comments) {
    try {
        // The parser keeps its own stack, but what follows it (copies, writing, compiling) recurses.
        J parsed;
        // Parsing into a local keeps a half-built tree away from the caller when the parse stops
        // or throws.
        DepthLimitedBuilder<J> builder(parsed);
        if (J::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                         comments == Comments::Allowed)) {
            out = std::move(parsed);
            return true;
        }
        if (!builder.tooDeep()) {
            failure = ParseFailure{"malformed JSON", 0, false};
            return false;
        }
        const std::size_t at = FindTooDeep(text);  // the parser does not say where it stopped
        // Bytes are counted from 1, as in the library's parse_error, with 0 for unknown: offset 0
        // is reported as byte 1.
        failure.byte = at == std::string_view::npos ? 0 : at + 1;
        failure.tooDeep = true;
        failure.message =
            "nested deeper than " + std::to_string(MaxDepth) + " levels at byte " + std::to_string(failure.byte);
        return false;
    } catch (const nlohmann::json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest reads well.
        std::string_view message = e.what();
        if (!message.empty() && message.front() == '[') {
            const std::size_t close = message.find("] ");
            if (close != std::string_view::npos) message.remove_prefix(close + 2);
        }
        // Other library errors carry no position. A number too large for a double, such as 1e999,
        // arrives as out_of_range and is reported with byte 0.
        const auto* parseError = dynamic_cast<const nlohmann::json::parse_error*>(&e);
        failure.byte = parseError ? parseError->byte : 0;
        failure.tooDeep = false;
        failure.message = "malformed JSON: " + std::string(message);
        return false;
    }
}

}  // namespace

bool ParseText(std::string_view text, nlohmann::json& out, ParseFailure& failure, Comments comments) {
    return ParseChecked(text, out, failure, comments);
}

bool ParseText(std::string_view text, nlohmann::ordered_json& out, ParseFailure& failure, Comments comments) {
    return ParseChecked(text, out, failure, comments);
}

// Counts brackets outside strings and comments without checking that they pair up, and returns the
// offset of the first one past maxDepth, or npos. With maxDepth 2, [[[ gives 2.
std::size_t FindTooDeep(std::string_view text, int maxDepth) {
    const char* const data = text.data();
    const std::size_t size = text.size();
    int depth = 0;
    for (std::size_t i = 0; i < size; ++i) {
        switch (data[i]) {
            case '[':
            case '{':
                if (++depth > maxDepth) return i;
                break;
            case ']':
            case '}':
                --depth;
                break;
            case '"':
                // Skip the string: to the next quote not escaped by an odd run of backslashes.
                for (;;) {
                    const void* quote = std::memchr(data + i + 1, '"', size - i - 1);
                    if (!quote) return std::string_view::npos;
                    i = static_cast<std::size_t>(static_cast<const char*>(quote) - data);
                    // One backslash before the quote escapes it; two are an escaped backslash, and
                    // the string ends. The backward count needs no bounds check because it stops
                    // at the opening quote at the latest.
                    std::size_t slashes = 0;
                    while (data[i - 1 - slashes] == '\\') ++slashes;
                    if (slashes % 2 == 0) break;
                }
                break;
            case '/':
                // Comments end where the parser ends them: a line comment at \n or \r.
                if (i + 1 < size && data[i + 1] == '/') {
                    for (i += 2; i < size && data[i] != '\n' && data[i] != '\r'; ++i) {
                    }
                } else if (i + 1 < size && data[i + 1] == '*') {
                    // Searching from i + 2 keeps the opening star from also counting as the
                    // closing one. Afterwards i rests on the final slash, and the outer loop steps
                    // past it.
                    const std::size_t close = text.find("*/", i + 2);
                    if (close == std::string_view::npos) return std::string_view::npos;
                    i = close + 1;
                }
                break;
            default:
                break;
        }
    }
    return std::string_view::npos;
}

// Walks with its own stack, so a very deep tree cannot exhaust the call stack. A scalar has depth
// 0, an empty array 1, and [[1],2] has 2. The walk ends once limit is passed: with limit 3, a tree
// five levels deep returns 4, meaning more than 3.
int Depth(const nlohmann::json& value, int limit) {
    struct Level {
        const nlohmann::json* container;
        nlohmann::json::const_iterator next;
    };
    if (!value.is_structured()) return 0;
    std::vector<Level> stack;
    stack.push_back({&value, value.cbegin()});
    int deepest = 1;
    while (!stack.empty()) {
        Level& top = stack.back();
        if (top.next == top.container->cend()) {
            stack.pop_back();
            continue;
        }
        // Advance before the push: push_back may move the vector's storage, and top would then
        // dangle. child refers into the tree and stays valid.
        const nlohmann::json& child = *top.next++;
        if (!child.is_structured()) continue;
        stack.push_back({&child, child.cbegin()});
        deepest = std::max(deepest, static_cast<int>(stack.size()));
        if (deepest > limit) break;
    }
    return deepest;
}

}  // namespace engine::Json
