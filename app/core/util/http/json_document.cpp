#include "core/util/http/json_document.h"
#include "core/util/http/json_document_check.h"

#include "platform/app_error.h"

#include <fstream>
#include <string>

namespace tavrinex {
namespace {

// The parser itself keeps its own stack, but copying, comparing and writing a value recurse, so
// the nesting is measured on the text before anything is built. Fed piece by piece.
class NestingDepthCheck {
public:
    void feed(std::string_view text)
    {
        for (const char c : text) {
            if (inString_) {
                if (escaped_)
                    escaped_ = false;
                else if (c == '\\')
                    escaped_ = true;
                else if (c == '"')
                    inString_ = false;
                continue;
            }
            switch (c) {
            case '"':
                inString_ = true;
                break;
            case '[':
            case '{':
                if (++depth_ > maxJsonNestingDepth)
                    throw AppError(QStringLiteral("JSON document nests deeper than %1 levels").arg(maxJsonNestingDepth));
                break;
            case ']':
            case '}':
                --depth_;
                break;
            default:
                break;
            }
        }
    }

private:
    int depth_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
};

AppError unreadable(const std::filesystem::path& path)
{
    return AppError(QStringLiteral("The document %1 cannot be read").arg(QString::fromStdU16String(path.u16string())));
}

void checkNestingDepth(std::string_view text)
{
    NestingDepthCheck().feed(text);
}

AppError invalidDocument(const std::exception& error)
{
    return AppError(QStringLiteral("Invalid JSON document: ") + QString::fromUtf8(error.what()));
}

// Reads a document through the parser and builds nothing; the first fault is thrown as the
// parser reports it.
struct NothingBuilt {
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(JsonValue::number_integer_t) { return true; }
    bool number_unsigned(JsonValue::number_unsigned_t) { return true; }
    bool number_float(JsonValue::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(JsonValue::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(std::string&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const JsonValue::exception& error) { throw invalidDocument(error); }
};

}  // namespace

JsonValue parseJsonDocument(std::string_view text)
{
    checkNestingDepth(text);
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const JsonValue::exception& error) {  // a syntax error or a number out of range
        throw invalidDocument(error);
    }
}

void checkJsonDocument(std::string_view text)
{
    checkNestingDepth(text);
    if (!JsonValue::accept(text.begin(), text.end()))
        parseJsonDocument(text);  // stops at the fault and throws what it is
}

std::ifstream openJsonDocumentFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw unreadable(path);
    return file;
}

void checkJsonNestingInFile(const std::filesystem::path& path)
{
    std::ifstream file = openJsonDocumentFile(path);
    NestingDepthCheck check;
    std::string piece(std::size_t(1) << 16, '\0');
    while (file.read(piece.data(), std::streamsize(piece.size())) || file.gcount() > 0)
        check.feed(std::string_view(piece.data(), std::size_t(file.gcount())));
    if (file.bad())
        throw unreadable(path);
}

void checkJsonDocumentFile(const std::filesystem::path& path)
{
    checkJsonNestingInFile(path);
    std::ifstream file = openJsonDocumentFile(path);
    NothingBuilt nothing;
    JsonValue::sax_parse(file, &nothing);
}

}  // namespace tavrinex
