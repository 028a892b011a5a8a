#include "core/util/http/json_event_reader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tavrinex {
namespace {

using Json = nlohmann::ordered_json;

// Every event as a line; a fault as "fault" alone, since only the parser's own messages differ.
class EventLog {
public:
    std::vector<std::string> lines;

    bool null() { return add("null"); }
    bool boolean(bool value) { return add(value ? "true" : "false"); }
    bool number_integer(Json::number_integer_t value) { return add("integer " + std::to_string(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return add("unsigned " + std::to_string(value)); }
    bool number_float(Json::number_float_t value, const std::string& text)
    {
        char exact[64];
        std::snprintf(exact, sizeof exact, "%a", value);
        return add("real " + std::string(exact) + " " + text);
    }
    bool string(std::string& value) { return add("text " + value); }
    bool binary(Json::binary_t&) { return add("binary"); }
    bool start_object(std::size_t) { return add("{"); }
    bool key(std::string& key) { return add("key " + key); }
    bool end_object() { return add("}"); }
    bool start_array(std::size_t) { return add("["); }
    bool end_array() { return add("]"); }
    // Answers false, as the program's readers do by throwing: the parsing ends at the first fault.
    bool parse_error(std::size_t, const std::string&, const Json::exception&)
    {
        add("fault");
        return false;
    }

private:
    bool add(std::string line)
    {
        lines.push_back(std::move(line));
        return true;
    }
};

class JsonEventReaderTest : public testing::Test {
protected:
    // Every kind of token, escapes and characters of every length among them.
    const std::string sample = "{\"lessons\": [{\"id\": 12, \"number\": -3, \"name\": \"\\u0915 row \xE0\xA4\x95\", "
                               "\"ratio\": 0.75e-1, \"flag\": true, \"tasks\": [{\"sub_tasks\": [null, false, "
                               "18446744073709551615, \"\\ud83d\\ude00 \xC3\xA9 \xF0\x9F\x98\x80\\n\"]}]}], \"x\": {}}";

    std::filesystem::path writtenFile(const std::string& text)
    {
        const std::filesystem::path path = folder_.filePath(QStringLiteral("document.json")).toStdString();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    // The events the nlohmann parser gives for the text, and those read from the text in memory
    // and from a file holding it, in one piece and in small ones (every token cut somewhere).
    void expectSameEvents(const std::string& text)
    {
        EventLog expected;
        const bool expectedWhole = Json::sax_parse(text, &expected);
        EventLog inMemory;
        ASSERT_EQ(readJsonEvents(std::string_view(text), inMemory), expectedWhole) << text;
        ASSERT_EQ(inMemory.lines, expected.lines) << text;
        const std::filesystem::path path = writtenFile(text);
        EventLog inFile;
        ASSERT_EQ(readJsonEvents(path, inFile), expectedWhole) << text;
        ASSERT_EQ(inFile.lines, expected.lines) << text;
        for (const std::size_t pieceSize : {1, 2, 3, 5, 7}) {
            EventLog inPieces;
            ASSERT_EQ(readJsonEventsOf([&] { return JsonTokenizer(path, pieceSize); }, inPieces), expectedWhole)
                << pieceSize << ": " << text;
            ASSERT_EQ(inPieces.lines, expected.lines) << pieceSize << ": " << text;
        }
    }

private:
    QTemporaryDir folder_;
};

TEST_F(JsonEventReaderTest, GivesTheNlohmannParsersEventsAndFaults)
{
    const std::string cases[] = {
        // Values and nesting.
        sample,
        "\xEF\xBB\xBF" + sample,
        R"({"lessons": [{"id": 1, "name": "Home row", "tasks": [], "meta": {}}], "more": [true, false, null]})",
        R"([[], [[]], {"a": {"b": [1, {"c": "d"}]}}])",
        "  \t\r\n 17 \n",
        "\xEF\xBB\xBF{\"a\": 1}",
        R"({"a": 1, "a": 2})",
        // Numbers: integers signed and unsigned, at and past their bounds, reals.
        "[0, -0, 7, -7, 9223372036854775807, 9223372036854775808, -9223372036854775808, -9223372036854775809]",
        "[18446744073709551615, 18446744073709551616, 1.5, -0.25, 1e5, 1E+5, 2.5e-3, 1e-400, 0.0]",
        // Texts: escapes, surrogate pairs, multi-byte characters of every length.
        R"(["a\"b\\c\/d\be\ff\ng\rh\ti", "\u0041\u00e9\u0915\ud83d\ude00", "\u0000"])",
        "[\"\xC3\xA9 \xE0\xA4\x95 \xF0\x9F\x98\x80 \xED\x9F\xBF \xF4\x8F\xBF\xBF\"]",
        // Faults.
        "",
        "   ",
        "\xEF\xBB{}",
        R"({"a": 1,})",
        R"([1, 2,])",
        R"({"a" 1})",
        R"({1: 2})",
        R"({"a": 1 "b": 2})",
        "[1] [2]",
        "[01]",
        "[-]",
        "[+1]",
        "[.5]",
        "[1.]",
        "[1e]",
        "[1e+]",
        "[1e400]",
        "[-1e400]",
        "[tru]",
        "[nul]",
        "[truex]",
        "[NaN]",
        R"(["\x"])",
        R"(["\u12"])",
        R"(["\ud800"])",
        R"(["\ud800\u0041"])",
        R"(["\udc00"])",
        "[\"a\nb\"]",
        "[\"\x01\"]",
        "[\"\x80\"]",
        "[\"\xC0\x80\"]",
        "[\"\xC1\xBF\"]",
        "[\"\xE0\x80\x80\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xF0\x80\x80\x80\"]",
        "[\"\xF4\x90\x80\x80\"]",
        "[\"\xF5\x80\x80\x80\"]",
        "[\"\xC3\"]",
        R"(["never closed)",
        R"({"lessons": [{"id": 1)",
        "{'a': 1}",
        "[1 /* comment */]",
    };
    for (const std::string& text : cases)
        expectSameEvents(text);
}

// A document damaged anywhere, by a byte changed, dropped or added, fails or reads as the nlohmann
// parser says.
TEST_F(JsonEventReaderTest, DamagedDocumentsFailOrReadAsTheNlohmannParserSays)
{
    const std::string bytes = "{}[]:,\"\\-+.0123456789eEtrufalsn \x80\xC3\xE0\xF0\xED";
    std::mt19937 random(2024);
    for (int round = 0; round < 600; ++round) {
        std::string damaged = sample;
        const std::size_t at = random() % damaged.size();
        const char byte = bytes[random() % bytes.size()];
        switch (round % 3) {
        case 0: damaged[at] = byte; break;
        case 1: damaged.erase(at, 1); break;
        default: damaged.insert(at, 1, byte); break;
        }
        expectSameEvents(damaged);
    }
}

}  // namespace
}  // namespace tavrinex
