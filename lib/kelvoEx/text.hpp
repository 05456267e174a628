// Small helpers for UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vemdrel {

std::string trim(std::string_view text);
std::string triml(std::string_view text);
std::string trimr(std::string_view text);
/// ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// A separator at either end yields no empty piece; two in a row do.
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// `position` counts bytes from 1.
std::string replaceChar(std::string_view text, std::size_t position, std::string_view replacement);

/// Bytes that are not UTF-8 come out as U+FFFD.
std::vector<std::string> utf8Characters(std::string_view text);
int utf8Length(std::string_view text);
/// Breaks lines after `width` wide characters; a one-byte character is half as wide, and words stay whole.
std::string wrap(std::string_view text, int width = 10);

} // namespace vemdrel
