#include "engine/Json.h"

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
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    if (!mantissa.empty() && mantissa.front() == '-') {
        out += '-';
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (const char c : mantissa) {
        if (c != '.') digits += c;
    }

    const int point = exponent + 1;  // digits before the decimal point
    const int size = static_cast<int>(digits.size());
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
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else {
        out += text.substr(text.front() == '-' ? 1 : 0);
    }
}

void AppendString(const std::string& value, std::string& out) {
    // nlohmann escapes for us; invalid UTF-8 is replaced rather than thrown on.
    out += Ordered(value).dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

void AppendValue(const Ordered& value, std::string& out) {
    using Type = Ordered::value_t;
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
            out += "null";
            break;
    }
}

}  // namespace

bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error) {
    try {
        out = Ordered::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
        return true;
    } catch (const nlohmann::json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest reads well.
        std::string_view message = e.what();
        if (!message.empty() && message.front() == '[') {
            const std::size_t close = message.find("] ");
            if (close != std::string_view::npos) message.remove_prefix(close + 2);
        }
        error = "malformed JSON: " + std::string(message);
        return false;
    }
}

std::string Dump(const nlohmann::ordered_json& value) {
    std::string out;
    AppendValue(value, out);
    return out;
}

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
