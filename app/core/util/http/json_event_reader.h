#pragma once

#include "core/util/http/json_tokenizer.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavrinex {

// The reading of readJsonEvents below, from the tokens `open` gives.
template <typename OpenTokens, typename Events>
bool readJsonEventsOf(const OpenTokens& open, Events& events)
{
    using Token = JsonTokenizer::Token;
    constexpr std::size_t unknownSize = static_cast<std::size_t>(-1);
    try {
        JsonTokenizer tokens = open();
        // A reader that cuts the document into pieces follows where each token stands.
        if constexpr (requires { events.watchTokens(tokens); })
            events.watchTokens(tokens);
        // Per open list or object: whether it is an object.
        std::vector<bool> inObject;
        // An object's key, from its token on, and the separator after it.
        const auto member = [&](Token key) {
            if (key != Token::Text)
                tokens.unexpected("object key");
            if (!events.key(tokens.text()))
                return false;
            if (tokens.next() != Token::NameSeparator)
                tokens.unexpected("':'");
            return true;
        };
        Token token = tokens.next();
        for (;;) {
            bool done = true;
            switch (token) {
            case Token::BeginObject:
                if (!events.start_object(unknownSize))
                    return false;
                token = tokens.next();
                if (token == Token::EndObject) {
                    done = events.end_object();
                    break;
                }
                if (!member(token))
                    return false;
                inObject.push_back(true);
                token = tokens.next();
                continue;
            case Token::BeginArray:
                if (!events.start_array(unknownSize))
                    return false;
                token = tokens.next();
                if (token == Token::EndArray) {
                    done = events.end_array();
                    break;
                }
                inObject.push_back(false);
                continue;
            case Token::Text: done = events.string(tokens.text()); break;
            case Token::Integer: done = events.number_integer(tokens.integer()); break;
            case Token::Unsigned: done = events.number_unsigned(tokens.unsignedInteger()); break;
            case Token::Real: done = events.number_float(tokens.real(), tokens.text()); break;
            case Token::True: done = events.boolean(true); break;
            case Token::False: done = events.boolean(false); break;
            case Token::Null: done = events.null(); break;
            default: tokens.unexpected("value");
            }
            if (!done)
                return false;
            // A value is complete: the lists and objects it ends are closed, then the next value.
            for (;;) {
                token = tokens.next();
                if (inObject.empty()) {
                    if (token != Token::End)
                        tokens.unexpected("end of input");
                    return true;
                }
                const bool object = inObject.back();
                if (token == Token::ValueSeparator) {
                    if (object && !member(tokens.next()))
                        return false;
                    token = tokens.next();
                    break;
                }
                if (token != (object ? Token::EndObject : Token::EndArray))
                    tokens.unexpected(object ? "'}'" : "']'");
                inObject.pop_back();
                if (!(object ? events.end_object() : events.end_array()))
                    return false;
            }
        }
    } catch (const JsonTextFault& fault) {
        return events.parse_error(fault.position, std::string(), *fault.error);
    }
}

// Reads a JSON document and hands each of its parts to `events` (the nlohmann parser's SAX
// interface: null, boolean, number_integer, number_unsigned, number_float, string, start_object,
// key, end_object, start_array, end_array, parse_error) with the same calls, values and faults
// that nlohmann::json::sax_parse makes; a part that answers false ends the reading. Returns
// whether the whole document was read. A file that cannot be read throws AppError.
template <typename Events>
bool readJsonEvents(const std::filesystem::path& path, Events& events)
{
    return readJsonEventsOf([&] { return JsonTokenizer(path); }, events);
}

template <typename Events>
bool readJsonEvents(std::string_view text, Events& events)
{
    return readJsonEventsOf([&] { return JsonTokenizer(text); }, events);
}

}  // namespace tavrinex
