// Malformed and oversized documents end in the decoders' errors, never in a crash, a hang or
// another kind of failure. The mutations are random but seeded, so every run is the same.
#include "home/data/model/lesson_data_model.h"
#include "home/data/model/othermaster_data_model.h"

#include "document_fixtures.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/thrown_message.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace tavrinex {
namespace {

using namespace Qt::StringLiterals;
using testing::thrownMessage;

// Every lessons failure begins with this outermost prefix, the same text the lesson tests build
// with prefixes({"lesson_model"}).
const QString lessonModelPrefix = u"Exception occur in lesson_model in parsing json "_s;

// Pairs a fixture with its decoder so each test runs the same loop over both documents; `name`
// labels failures through SCOPED_TRACE.
struct DocumentKind {
    const char* name;
    std::function<JsonValue()> fixture;
    std::function<void(const JsonValue&)> decode;
    // What every decoding failure of this document starts with.
    QString failurePrefix;
};

// The configuration kind has an empty prefix, and QString::startsWith with an empty string is
// always true, so its decoding failures pass the prefix check whatever their text.
const DocumentKind documentKinds[] = {
    {"lessons", testing::completeLessonsDocument,
     [](const JsonValue& json) { lesson_data_model::LessonModel::fromJson(json); }, lessonModelPrefix},
    {"configuration", testing::completeConfigurationDocument,
     [](const JsonValue& json) { othermaster_data_model::OtherMasterModel::fromJson(json); }, QString()},
};

// Draws every random choice from one std::mt19937, so a given seed yields the same sequence of
// mutations on each run. The generator state carries over between calls, so successive documents
// in a run get different changes.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    // Maps the next draw into [0, bound) by remainder. A bound of zero gives 0 instead of dividing
    // by zero, which mutateText needs once truncation has cut the text to nothing.
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }

    JsonValue replacement()
    {
        // Values that stress the decoder's type checks: null, texts, integers, a real, the largest
        // unsigned 64-bit value, a flag, and empty containers. It also holds names the fixtures
        // use as kinds, so some replacements still decode, plus a mixed array and an array nested
        // 40 deep.
        static const JsonValue values[] = {
            nullptr, "3", "", " ", 3, -1, 1.5, 18446744073709551615u, true, JsonValue::array(),
            JsonValue::object(), "Left", "Initial", "Text", JsonValue::parse("[null, 1, {}]"),
            JsonValue::parse(std::string(40, '[') + std::string(40, ']')),
        };
        return values[below(std::size(values))];
    }

    // Replaces, removes or duplicates one value somewhere in the document.
    void mutateTree(JsonValue& document)
    {
        // Pointers are gathered afresh on each call because the previous mutation may have moved
        // or destroyed the values they pointed to.
        std::vector<JsonValue*> containers;
        collectContainers(document, containers);
        // The root is always collected, so there is at least one candidate whenever the document
        // is an object or array.
        JsonValue& container = *containers[below(containers.size())];
        // An empty container has no member to pick, so the container itself is replaced.
        if (container.empty()) {
            container = replacement();
            return;
        }
        const std::size_t index = below(container.size());
        // Iterators give positional access to objects as well as arrays, so one index picks a
        // member of either kind.
        auto member = std::next(container.begin(), static_cast<std::ptrdiff_t>(index));
        switch (below(3)) {
        case 0:
            *member = replacement();
            break;
        // Removing a key makes the decoder meet a missing field; removing an array element
        // shortens a list.
        case 1:
            if (container.is_object())
                container.erase(member.key());
            else
                container.erase(index);
            break;
        default:
            // Arrays get a copy of the member appended. Objects get it under the same key with "?"
            // appended, a name beside the original.
            if (container.is_array())
                container.push_back(*member);
            else
                container[member.key() + "?"] = *member;
            break;
        }
    }

    // Cuts, overwrites, inserts, removes or repeats bytes of the text.
    void mutateText(std::string& text)
    {
        // Tokens that break the syntax or push the parser: structural characters, a lone escape,
        // and a number too large for a double. There is also a byte that is not valid UTF-8, a NUL
        // byte built with std::string because a literal would end at it, and 200 opening brackets.
        static const std::string tokens[] = {"{", "}", "[", "]", "\"", ",", ":", "\\", "null", "-0", "1e999",
                                             "\xff", std::string(1, '\0'), std::string(200, '[')};
        // `at` is a position inside the text; on empty text it is 0.
        const std::size_t at = below(text.size());
        switch (below(5)) {
        case 0:
            // Truncation keeps the first `at` bytes, which may be none.
            text.resize(at);
            break;
        case 1:
            text[at] = static_cast<char>(below(256));
            break;
        case 2:
            text.insert(at, tokens[below(std::size(tokens))]);
            break;
        case 3:
            // std::string::erase clamps the count to the bytes that remain, so a run past the end
            // removes only up to the end.
            text.erase(at, 1 + below(16));
            break;
        default:
            // Repeats a run of one to sixteen bytes at its own position; substr clamps at the end
            // as erase does.
            text.insert(at, text.substr(at, 1 + below(16)));
            break;
        }
    }

private:
    // Walks depth first, adding each object and array before its children. Scalars are neither
    // added nor descended into.
    static void collectContainers(JsonValue& value, std::vector<JsonValue*>& containers)
    {
        if (!value.is_structured())
            return;
        containers.push_back(&value);
        for (JsonValue& child : value)
            collectContainers(child, containers);
    }

    std::mt19937 random_;
};

// Tallies how many texts decoded and how many failed, in either parsing or decoding.
struct Outcomes {
    int decoded = 0;
    int failed = 0;
};

// Parses and decodes; a failure must be an AppError with the document's prefix.
void decodeText(const DocumentKind& kind, const std::string& text, Outcomes& outcomes)
{
    // Filled in only when parsing returns without throwing.
    std::optional<JsonValue> document;
    const auto parseFailure = thrownMessage([&] { document = parseJsonDocument(text); });
    // A parse error comes from the parser, not a decoder, so it counts as a failure without the
    // prefix check.
    if (parseFailure) {
        ++outcomes.failed;
        return;
    }
    const auto failure = thrownMessage([&] { kind.decode(*document); });
    if (!failure) {
        ++outcomes.decoded;
        return;
    }
    ++outcomes.failed;
    // The message is streamed so a failing run shows the unexpected text.
    EXPECT_TRUE(failure->startsWith(kind.failurePrefix)) << failure->toStdString();
}

// 800 texts per document kind and test; the thresholds below are fractions of it.
constexpr int iterations = 800;

// Decodes `iterations` texts that `mutatedText` makes, all from one seed.
Outcomes runMutations(const DocumentKind& kind, std::uint32_t seed,
                      const std::function<std::string(Mutator&)>& mutatedText)
{
    // Captures log output for the whole run, so the decoders' messages about the many broken
    // documents stay out of the test log.
    const testing::LogCapture quiet;
    // One mutator per run, so its seed fixes all 800 texts.
    Mutator mutator(seed);
    Outcomes outcomes;
    for (int i = 0; i < iterations; ++i)
        decodeText(kind, mutatedText(mutator), outcomes);
    return outcomes;
}

TEST(DocumentRobustnessTest, MutatedDocumentsDecodeOrFailWithTheirError)
{
    for (const DocumentKind& kind : documentKinds) {
        SCOPED_TRACE(kind.name);
        // Each iteration mutates a fresh fixture one to three times. dump() produces well-formed
        // text, so these documents exercise the decoder rather than the parser.
        const Outcomes outcomes = runMutations(kind, 20240611, [&](Mutator& mutator) {
            JsonValue document = kind.fixture();
            for (std::size_t n = 1 + mutator.below(3); n > 0; --n)
                mutator.mutateTree(document);
            return document.dump();
        });
        // Both paths must be exercised, or the mutations are too weak to mean anything.
        EXPECT_GT(outcomes.decoded, iterations / 10);
        // iterations / 10 is 80, so more than 80 of the 800 texts must land on each side.
        EXPECT_GT(outcomes.failed, iterations / 10);
    }
}

TEST(DocumentRobustnessTest, MutatedTextParsesOrFailsWithTheirError)
{
    for (const DocumentKind& kind : documentKinds) {
        SCOPED_TRACE(kind.name);
        // The text is made once per kind; each iteration starts from a copy of it.
        const std::string original = kind.fixture().dump();
        const Outcomes outcomes = runMutations(kind, 7, [&](Mutator& mutator) {
            std::string text = original;
            for (std::size_t n = 1 + mutator.below(4); n > 0; --n)
                mutator.mutateText(text);
            return text;
        });
        // Byte-level damage mostly breaks the syntax, so more than 400 of the 800 texts must fail;
        // some are still allowed to decode.
        EXPECT_GT(outcomes.failed, iterations / 2);
    }
}

TEST(DocumentRobustnessTest, FiftyMegabyteDocumentFailsAtItsEnd)
{
    // One lesson name of 50 MB; the text is put together by hand, as writing it out is slow.
    JsonValue document = testing::edited(testing::completeLessonsDocument(),
                                         {{"/lessons/0/name", "@"}, {"/lessons/0/sub_lessons/0/tasks/0/sub_tasks/0/number", "3"}});
    // The placeholder "@" is short to dump and easy to find. The text "3" as a sub-task number
    // makes the document fail deep in the tree, so the expected failure cannot come from the long
    // name.
    std::string text = document.dump();
    // 50u << 20 is 52,428,800 bytes. The three characters of the quoted placeholder are swapped
    // for a quoted string of that many 'a's.
    text.replace(text.find("\"@\""), 3, '"' + std::string(50u << 20, 'a') + '"');

    const auto faulty = thrownMessage([&] { lesson_data_model::LessonModel::fromJson(parseJsonDocument(text)); });
    ASSERT_TRUE(faulty.has_value());
    // Checked with endsWith, because the chain of record prefixes in front of the sub-task part is
    // not what this test is about.
    EXPECT_TRUE(faulty->endsWith(u"Exception occur in sub_task in parsing json \"number\": expected an integer or null, found a text"_s));

}

}  // namespace
}  // namespace tavrinex
