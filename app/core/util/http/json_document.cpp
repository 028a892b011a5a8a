#include "core/util/http/json_document.h"
#include "core/util/http/json_document_check.h"

#include "platform/app_error.h"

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
                throw AppError(QStringLiteral("JSON document nests deeper than %1 levels").arg(maxJsonNestingDepth));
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

}  // namespace

JsonValue parseJsonDocument(std::string_view text)
{
    checkNestingDepth(text);
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const JsonValue::exception& error) {  // a syntax error or a number out of range
        throw AppError(QStringLiteral("Invalid JSON document: ") + QString::fromUtf8(error.what()));
    }
}

void checkJsonDocument(std::string_view text)
{
    checkNestingDepth(text);
    if (!JsonValue::accept(text.begin(), text.end()))
        parseJsonDocument(text);  // stops at the fault and throws what it is
}

}  // namespace tavrinex
