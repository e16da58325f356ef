#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The tutorial's scripted customer: its kind, its seat and its order.
struct GuideCustomerConfig {
    int CustomerId = 0;
    /// The seat number it sits on.
    int PosIndex = 0;
    std::vector<int> FoodIdList;

    /// "customer_seat_food,food,...": anything but three parts gives the defaults; an unreadable
    /// number reads 0, and only foods above 0 are kept.
    static GuideCustomerConfig Parse(std::string_view text) {
        GuideCustomerConfig config;
        std::vector<std::string_view> parts;
        for (size_t start = 0;;) {
            const size_t cut = text.find('_', start);
            parts.push_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
            if (cut == std::string_view::npos) break;
            start = cut + 1;
        }
        if (text.empty() || parts.size() != 3) return config;
        config.CustomerId = ReadInt(parts[0]).value_or(0);
        config.PosIndex = ReadInt(parts[1]).value_or(0);
        for (size_t start = 0;;) {
            const size_t cut = parts[2].find(',', start);
            const auto piece =
                parts[2].substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
            if (const auto food = ReadInt(piece); food && *food > 0) config.FoodIdList.push_back(*food);
            if (cut == std::string_view::npos) break;
            start = cut + 1;
        }
        return config;
    }

private:
    static std::optional<int> ReadInt(std::string_view s) {
        int value = 0;
        const char* end = s.data() + s.size();
        auto [ptr, ec] = std::from_chars(s.data(), end, value);
        if (s.empty() || ec != std::errc() || ptr != end) return std::nullopt;
        return value;
    }
};
