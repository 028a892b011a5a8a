/*
 * Converts UTF-16 to UTF-8 by hand, joining surrogate pairs into code points and encoding each in
 * one to four bytes; any unpaired surrogate empties the whole result. The argument helper applies
 * this to each entry after the first.
 */
#include "utf8_text.h"

namespace tavrinex::host {
namespace {

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendCodePoint(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // E.g. U+00E9 gives 0xC3 then 0xA9.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::string toUtf8(const char16_t* text)
{
    if (!text)
        return {};
    return toUtf8(std::u16string_view(text));
}

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    // Three bytes is the most one unit needs; a pair takes two units for four bytes, so this
    // covers every valid input.
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (isHighSurrogate(unit)) {
            // A high surrogate at the end, or followed by anything but a low one, makes the result
            // empty.
            if (i + 1 >= text.size() || !isLowSurrogate(text[i + 1]))
                return {};
            const char32_t low = text[++i];
            // E.g. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written in four
            // bytes.
            appendCodePoint(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (low - 0xDC00));
        } else if (isLowSurrogate(unit)) {
            return {};
        } else {
            appendCodePoint(out, unit);
        }
    }
    return out;
}

std::vector<std::string> argumentsAfterProgramName(const std::vector<std::u16string>& commandLine)
{
    std::vector<std::string> arguments;
    // Starting at 1 skips the program name; an empty command line gives no arguments.
    for (std::size_t i = 1; i < commandLine.size(); ++i)
        arguments.push_back(toUtf8(commandLine[i]));
    return arguments;
}

}  // namespace tavrinex::host
