/*
 * Turns a JSON document's bytes into tokens for readJsonEventsOf, either from one span in memory
 * or from a file read piece by piece into one reused buffer. peek and get move a cursor through
 * the bytes at hand, while refill swaps in the next piece and readBefore_ keeps positions counted
 * from the document's start. next skips blanks and picks a scanner by the first byte; the scanner
 * fills text_ or a number field that the accessors then read. A text fault throws JsonTextFault
 * carrying a parser exception made as the nlohmann parser makes it, with the position at the
 * throw.
 */
#include "core/util/http/json_tokenizer.h"

#include "core/util/http/json_document_check.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace tavrinex {
namespace {

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Bytes that stand for themselves inside a text.
bool isPlainTextByte(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

// A well-formed UTF-8 sequence after its lead byte, by RFC 3629: no overlong form, no surrogate,
// nothing past U+10FFFF. A length of 0: no sequence starts with that byte.
struct Utf8Sequence {
    int length = 0;
    unsigned secondLow = 0x80;
    unsigned secondHigh = 0xBF;
};

Utf8Sequence sequenceLedBy(unsigned lead)
{
    // C0 and C1 are left out: either could only start an overlong two-byte form of an ASCII
    // character.
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2};
    // E0 needs A0 to BF next, refusing three-byte forms of code points below U+0800; ED stops at
    // 9F, refusing the surrogates U+D800 to U+DFFF.
    if (lead >= 0xE0 && lead <= 0xEF)
        return {3, lead == 0xE0 ? 0xA0u : 0x80u, lead == 0xED ? 0x9Fu : 0xBFu};
    // F0 needs 90 or more, refusing forms below U+10000; F4 stops at 8F, capping at U+10FFFF.
    // Continuation bytes 80 to BF and F5 to FF as leads fall through to length 0.
    if (lead >= 0xF0 && lead <= 0xF4)
        return {4, lead == 0xF0 ? 0x90u : 0x80u, lead == 0xF4 ? 0x8Fu : 0xBFu};
    return {};
}

bool isContinuation(unsigned byte, int index, const Utf8Sequence& sequence)
{
    return index == 1 ? byte >= sequence.secondLow && byte <= sequence.secondHigh : byte >= 0x80 && byte <= 0xBF;
}

// The length of the well-formed sequence at `bytes` when all of it is at hand, else 0.
std::ptrdiff_t wholeSequenceLength(const char* bytes, const char* end)
{
    const Utf8Sequence sequence = sequenceLedBy(static_cast<unsigned char>(bytes[0]));
    // A sequence running past `end` gives 0 instead of failing, so scanText stops its run there
    // and scanMultiByteCharacter reads the character byte by byte across the refill.
    if (sequence.length == 0 || end - bytes < sequence.length)
        return 0;
    for (int i = 1; i < sequence.length; ++i)
        if (!isContinuation(static_cast<unsigned char>(bytes[i]), i, sequence))
            return 0;
    return sequence.length;
}

void appendUtf8(std::string& text, unsigned codePoint)
{
    // For example U+00E9 gives 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
    if (codePoint < 0x80) {
        text += char(codePoint);
    } else if (codePoint < 0x800) {
        text += char(0xC0 | (codePoint >> 6));
        text += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += char(0xE0 | (codePoint >> 12));
        text += char(0x80 | ((codePoint >> 6) & 0x3F));
        text += char(0x80 | (codePoint & 0x3F));
    } else {
        text += char(0xF0 | (codePoint >> 18));
        text += char(0x80 | ((codePoint >> 12) & 0x3F));
        text += char(0x80 | ((codePoint >> 6) & 0x3F));
        text += char(0x80 | (codePoint & 0x3F));
    }
}

// As the nlohmann parser reads a real: strtod, with the locale's decimal point in the text.
double readReal(std::string digits)
{
    // strtod reads the decimal point of the current C locale, so under a locale whose point is ','
    // the text "1.5" is handed over as "1,5" and still reads as one and a half.
    const char point = *std::localeconv()->decimal_point;
    if (point != '.')
        std::replace(digits.begin(), digits.end(), '.', point);
    return std::strtod(digits.c_str(), nullptr);
}

}  // namespace

JsonTokenizer::JsonTokenizer(const std::filesystem::path& path, std::size_t pieceSize)
    : path_(path), file_(openJsonDocumentFile(path)), buffer_(pieceSize)
{
    skipByteOrderMark();
}

JsonTokenizer::JsonTokenizer(std::string_view text) : start_(text.data()), at_(text.data()), end_(text.data() + text.size())
{
    skipByteOrderMark();
}

bool JsonTokenizer::refill()
{
    // A text in memory has no next piece: reaching end_ is the document's end.
    if (!file_.is_open())
        return false;
    // The piece now given up is counted before the cursor moves, so position() keeps counting from
    // the file's start; after two full pieces of 65536 bytes it has added 131072.
    readBefore_ += std::size_t(end_ - start_);
    file_.read(buffer_.data(), std::streamsize(buffer_.size()));
    // Only bad() is a read failure: a short last read sets eof and fail, which is just the file's
    // end, seen as gcount() of 0.
    if (file_.bad())
        throw unreadableJsonDocument(path_);
    start_ = at_ = buffer_.data();
    end_ = at_ + file_.gcount();
    return at_ != end_;
}

std::size_t JsonTokenizer::position() const { return readBefore_ + std::size_t(at_ - start_); }

void JsonTokenizer::fail(const std::string& message) const
{
    // The parser's own parse_error is built so the message and position match those nlohmann::json
    // gives for the same text.
    throw JsonTextFault{position(), std::make_shared<nlohmann::detail::parse_error>(nlohmann::detail::parse_error::create(
                                        101, position(), "syntax error - " + message, nullptr))};
}

void JsonTokenizer::unexpected(const char* expected) const { fail(std::string("expected ") + expected); }

void JsonTokenizer::skipByteOrderMark()
{
    // A first byte other than 0xEF means no mark; once 0xEF is taken, the next two bytes must
    // complete the mark or the document fails.
    if (peek() != 0xEF)
        return;
    get();
    if (get() != 0xBB || get() != 0xBF)
        fail("invalid BOM; must be 0xEF 0xBB 0xBF if given");
}

JsonTokenizer::Token JsonTokenizer::next()
{
    int c = get();
    while (isBlank(c))
        c = get();
    // The token's first byte has already been taken, hence the minus one; at the end nothing was
    // taken, so the token starts at the position itself.
    tokenBegin_ = position() - (c >= 0 ? 1 : 0);
    switch (c) {
    case -1:
        return Token::End;
    case '[':
        return Token::BeginArray;
    case ']':
        return Token::EndArray;
    case '{':
        return Token::BeginObject;
    case '}':
        return Token::EndObject;
    case ':':
        return Token::NameSeparator;
    case ',':
        return Token::ValueSeparator;
    case '"':
        scanText();
        return Token::Text;
    case 't':
        literal("rue");
        return Token::True;
    case 'f':
        literal("alse");
        return Token::False;
    case 'n':
        literal("ull");
        return Token::Null;
    default:
        // A number starts with '-' or a digit; any other byte cannot begin a token.
        if (c == '-' || isDigit(c))
            return scanNumber(c);
        fail("invalid literal");
    }
}

void JsonTokenizer::literal(const char* rest)
{
    for (; *rest; ++rest)
        if (get() != *rest)
            fail("invalid literal");
}

void JsonTokenizer::scanText()
{
    text_.clear();
    for (;;) {
        // Plain bytes and whole well-formed characters are taken as one run; anything else, or a
        // character cut by the end of the piece, one byte at a time below.
        const char* run = at_;
        // In "ab\"c" the run takes 'a' and 'b' in one append, then get() reads the backslash and
        // scanEscape adds the quote.
        while (at_ != end_) {
            if (isPlainTextByte(static_cast<unsigned char>(*at_))) {
                ++at_;
            } else if (const std::ptrdiff_t length = wholeSequenceLength(at_, end_)) {
                at_ += length;
            } else {
                break;
            }
        }
        text_.append(run, at_);
        // When the run stopped at the piece's end, get() refills, so the byte handled below may be
        // the first of the next piece.
        const int c = get();
        if (c == '"')
            return;
        if (c == '\\')
            scanEscape();
        else if (c < 0)
            fail("missing closing quote");
        else if (c < 0x20)
            fail("control character must be escaped");
        else if (c >= 0x80)
            scanMultiByteCharacter(unsigned(c));
        else
            text_ += char(c);  // only after a piece ends in the middle of a run
    }
}

void JsonTokenizer::scanEscape()
{
    switch (get()) {
    case '"': text_ += '"'; return;
    case '\\': text_ += '\\'; return;
    case '/': text_ += '/'; return;
    case 'b': text_ += '\b'; return;
    case 'f': text_ += '\f'; return;
    case 'n': text_ += '\n'; return;
    case 'r': text_ += '\r'; return;
    case 't': text_ += '\t'; return;
    case 'u': break;
    default: fail("invalid string: forbidden character after backslash");
    }
    unsigned codePoint = fourHexDigits();
    // A low surrogate cannot stand first: only one after a high surrogate is accepted, inside the
    // pair below.
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF)
        fail("invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF");
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        if (get() != '\\' || get() != 'u')
            fail("invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF");
        const unsigned low = fourHexDigits();
        if (low < 0xDC00 || low > 0xDFFF)
            fail("invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF");
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(text_, codePoint);
}

unsigned JsonTokenizer::fourHexDigits()
{
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
        const int c = get();
        // Each digit shifts the earlier ones up four bits: "00e9" builds 0x0, 0x0, 0x0, then 0xE9.
        value <<= 4;
        if (isDigit(c))
            value |= unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= unsigned(c - 'A' + 10);
        else
            fail("invalid string: '\\u' must be followed by 4 hex digits");
    }
    return value;
}

void JsonTokenizer::scanMultiByteCharacter(unsigned lead)
{
    const Utf8Sequence sequence = sequenceLedBy(lead);
    // A byte from 0x80 to 0xC1 or from 0xF5 up cannot lead a sequence.
    if (sequence.length == 0)
        fail("invalid string: ill-formed UTF-8 byte");
    text_ += char(lead);
    for (int i = 1; i < sequence.length; ++i) {
        const int c = get();
        if (c < 0 || !isContinuation(unsigned(c), i, sequence))
            fail("invalid string: ill-formed UTF-8 byte");
        text_ += char(c);
    }
}

void JsonTokenizer::appendDigits()
{
    while (isDigit(peek()))
        text_ += char(get());
}

JsonTokenizer::Token JsonTokenizer::scanNumber(int first)
{
    // text_ keeps the number's characters as written, for numberValue and for the events'
    // number_float.
    text_.assign(1, char(first));
    if (first == '-') {
        const int c = get();
        if (!isDigit(c))
            fail("invalid number; expected digit after '-'");
        text_ += char(c);
        first = c;
    }
    // A leading 0 takes no more digits: in "01" the number ends after 0, and the 1 becomes the
    // next token, which the reader refuses after a complete value.
    if (first != '0')
        appendDigits();
    bool isInteger = true;
    if (peek() == '.') {
        text_ += char(get());
        if (!isDigit(peek()))
            fail("invalid number; expected digit after '.'");
        appendDigits();
        isInteger = false;
    }
    if (peek() == 'e' || peek() == 'E') {
        text_ += char(get());
        if (peek() == '+' || peek() == '-')
            text_ += char(get());
        if (!isDigit(peek()))
            fail("invalid number; expected digit after exponent sign");
        appendDigits();
        isInteger = false;
    }
    return numberValue(isInteger);
}

JsonTokenizer::Token JsonTokenizer::numberValue(bool isInteger)
{
    const char* first = text_.data();
    const char* last = first + text_.size();
    // An integer too large for its type is read as a real, as the nlohmann parser reads it.
    if (isInteger && text_[0] == '-') {
        // A negative integer outside std::int64_t, such as -9223372036854775809, fails from_chars
        // and goes on to be read as a real.
        if (const auto [end, error] = std::from_chars(first, last, integer_); error == std::errc() && end == last)
            return Token::Integer;
    } else if (isInteger) {
        // Likewise 18446744073709551616, one past the largest std::uint64_t, is read as a real.
        if (const auto [end, error] = std::from_chars(first, last, unsigned_); error == std::errc() && end == last)
            return Token::Unsigned;
    }
    real_ = readReal(text_);
    // A number such as 1e400 overflows double to infinity and fails as out of range, as it does in
    // the nlohmann parser.
    if (!std::isfinite(real_))
        throw JsonTextFault{position(), std::make_shared<nlohmann::detail::out_of_range>(nlohmann::detail::out_of_range::create(
                                            406, "number overflow parsing '" + text_ + "'", nullptr))};
    return Token::Real;
}

}  // namespace tavrinex
