#include "core/util/http/json_document.h"
#include "core/util/http/json_document_check.h"
#include "core/util/http/json_event_reader.h"

#include "platform/app_error.h"

#include <fstream>
#include <string>

namespace tavrinex {
namespace {

// The parser itself keeps its own stack, but copying, comparing and writing a value recurse, so
// the nesting is measured on the text before anything is built.
void checkNestingDepth(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > maxJsonNestingDepth)
                throw jsonNestingFailure();
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
}

// Reads a document through the parser and builds nothing, measuring the nesting as it goes; the
// first fault is thrown as parseJsonDocument reports it.
class NothingBuilt {
public:
    explicit NothingBuilt(const StopRequest& stop) : stop_(stop) {}

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(JsonValue::number_integer_t) { return true; }
    bool number_unsigned(JsonValue::number_unsigned_t) { return true; }
    bool number_float(JsonValue::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(JsonValue::binary_t&) { return true; }
    bool start_object(std::size_t) { return opens(); }
    bool key(std::string&) { return true; }
    bool end_object() { return closes(); }
    bool start_array(std::size_t) { return opens(); }
    bool end_array() { return closes(); }
    bool parse_error(std::size_t, const std::string&, const JsonValue::exception& error) { throw invalidJsonDocument(error); }

private:
    bool opens()
    {
        if (++depth_ > maxJsonNestingDepth)
            throw jsonNestingFailure();
        return true;
    }

    bool closes()
    {
        stop_.throwIfAsked();
        --depth_;
        return true;
    }

    const StopRequest& stop_;
    int depth_ = 0;
};

}  // namespace

AppError jsonNestingFailure()
{
    return AppError(QStringLiteral("JSON document nests deeper than %1 levels").arg(maxJsonNestingDepth));
}

AppError unreadableJsonDocument(const std::filesystem::path& path)
{
    return AppError(QStringLiteral("The document %1 cannot be read").arg(QString::fromStdU16String(path.u16string())));
}

AppError invalidJsonDocument(const std::exception& parserError)
{
    return AppError(QStringLiteral("Invalid JSON document: ") + QString::fromUtf8(parserError.what()));
}

JsonValue parseJsonDocument(std::string_view text)
{
    checkNestingDepth(text);
    JsonValue value;
    // The parser's own builder, fed by the reader of document files, so that a text fails alike
    // in memory and in a file.
    nlohmann::detail::json_sax_dom_parser<JsonValue> builder(value, true);
    try {
        readJsonEvents(text, builder);
    } catch (const JsonValue::exception& error) {  // a syntax error or a number out of range
        throw invalidJsonDocument(error);
    }
    return value;
}

std::ifstream openJsonDocumentFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw unreadableJsonDocument(path);
    return file;
}

void checkJsonDocumentFile(const std::filesystem::path& path, const StopRequest& stop)
{
    NothingBuilt nothing(stop);
    readJsonEvents(path, nothing);
}

}  // namespace tavrinex
