#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavrinex {

// A fault of a document's text, as the parser of json_document.h names it: its events' parse_error
// takes `error`.
struct JsonTextFault {
    std::size_t position;
    std::shared_ptr<const nlohmann::detail::exception> error;
};

// The tokens of a JSON document, held in memory or read from a file in large pieces: it accepts
// exactly the texts, and gives exactly the values, that the nlohmann parser does (UTF-8 checked in
// every text, a leading byte order mark skipped, numbers told apart as it tells them), several
// times faster. A fault throws JsonTextFault; a file that cannot be read throws AppError.
class JsonTokenizer {
public:
    enum class Token {
        BeginArray,
        EndArray,
        BeginObject,
        EndObject,
        NameSeparator,
        ValueSeparator,
        Text,
        Integer,
        Unsigned,
        Real,
        True,
        False,
        Null,
        End,
    };

    // Large pieces keep the reading cheap; two documents read at once still take little memory.
    static constexpr std::size_t defaultPieceSize = 1 << 16;

    explicit JsonTokenizer(const std::filesystem::path& path, std::size_t pieceSize = defaultPieceSize);
    explicit JsonTokenizer(std::string_view text);

    Token next();
    // The last text, or the characters of the last number.
    std::string& text() { return text_; }
    std::int64_t integer() const { return integer_; }
    std::uint64_t unsignedInteger() const { return unsigned_; }
    double real() const { return real_; }
    // Where the last token starts, and where it ends, in bytes from the document's start.
    std::size_t tokenBegin() const { return tokenBegin_; }
    std::size_t tokenEnd() const { return position(); }

    // Throws the fault of a token that cannot stand where it stands.
    [[noreturn]] void unexpected(const char* expected) const;

private:
    int peek()
    {
        if (at_ == end_ && !refill())
            return -1;
        return static_cast<unsigned char>(*at_);
    }
    int get()
    {
        const int c = peek();
        if (c >= 0)
            ++at_;
        return c;
    }
    bool refill();
    std::size_t position() const;

    void skipByteOrderMark();
    void literal(const char* rest);
    void scanText();
    void scanEscape();
    unsigned fourHexDigits();
    void scanMultiByteCharacter(unsigned lead);
    Token scanNumber(int first);
    Token numberValue(bool isInteger);
    void appendDigits();
    [[noreturn]] void fail(const std::string& message) const;

    std::filesystem::path path_;
    std::ifstream file_;  // closed for a text in memory
    std::vector<char> buffer_;
    const char* start_ = nullptr;  // of the bytes at hand
    const char* at_ = nullptr;
    const char* end_ = nullptr;
    std::size_t readBefore_ = 0;  // bytes of the file before the buffer's
    std::size_t tokenBegin_ = 0;
    std::string text_;
    std::int64_t integer_ = 0;
    std::uint64_t unsigned_ = 0;
    double real_ = 0;
};

}  // namespace tavrinex
