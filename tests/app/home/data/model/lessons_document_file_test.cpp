#include "home/data/model/lesson_model_file.h"

#include "core/util/http/json_document_check.h"
#include "document_fixtures.h"
#include "support/qstring_printer.h"
#include "support/thrown_message.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrinex {
namespace {

using lesson_data_model::decodeLessonModelFile;
using lesson_data_model::LessonModel;
using testing::completeLessonsDocument;
using testing::thrownMessage;

std::string joined(std::initializer_list<std::string> parts)
{
    std::string text;
    for (const std::string& part : parts)
        text.append(part);
    return text;
}

// The lessons a model gives when read, from wherever it keeps them.
std::vector<LessonBaseEntity> lessonsRead(const LessonModelBaseEntity& model)
{
    std::vector<LessonBaseEntity> lessons;
    model.forEachLesson([&](LessonBaseEntity lesson) { lessons.push_back(std::move(lesson)); });
    return lessons;
}

std::shared_ptr<const BodyFile> fileHolding(const std::string& text)
{
    const std::shared_ptr<BodyFile> file = BodyFile::create();
    file->append(text.data(), text.size());
    file->close();
    return file;
}

// Decoding the text kept in a file, lesson by lesson, gives what decoding its parsed value gives:
// the same records, or the same first failure.
void expectDecodedAsTheValue(const std::string& text)
{
    SCOPED_TRACE(text.substr(0, 200));
    std::optional<LessonModel> fromValue;
    const auto valueFailure = thrownMessage([&] { fromValue = LessonModel::fromJson(parseJsonDocument(text)); });
    std::optional<LessonModel> fromFile;
    const auto fileFailure = thrownMessage([&] { fromFile = decodeLessonModelFile(fileHolding(text)); });
    EXPECT_EQ(fileFailure, valueFailure);
    ASSERT_EQ(fromFile.has_value(), fromValue.has_value());
    if (fromValue) {
        EXPECT_TRUE(fromFile->lessons.empty()) << "kept in the file, not in memory";
        EXPECT_EQ(fromFile->lessonCount(), fromValue->lessons.size());
        EXPECT_TRUE(lessonsRead(*fromFile) == fromValue->lessons);
        EXPECT_TRUE(lessonsRead(*fromFile) == fromValue->lessons) << "read again, the same";
    }
}

TEST(LessonsDocumentFileTest, DecodesAndFailsAsTheParsedValue)
{
    const JsonValue lesson = completeLessonsDocument()["lessons"][0];
    JsonValue second = lesson;
    second["id"] = 2;
    JsonValue badName = lesson;
    badName["name"] = JsonValue::array();
    JsonValue badSubTask = lesson;
    badSubTask["sub_lessons"][0]["tasks"][0]["sub_tasks"][0]["id"] = "x";
    const auto document = [](const JsonValue& lessons) { return JsonValue{{"device_id", 7}, {"lessons", lessons}}.dump(); };

    const std::string cases[] = {
        completeLessonsDocument().dump(),
        document(JsonValue::array({lesson, second})),
        document(JsonValue::array()),
        // The first faulty lesson's failure, however many follow.
        document(JsonValue::array({lesson, badSubTask, badName})),
        document(JsonValue::array({badName, lesson})),
        // Elements that are no objects, lists nested in the list.
        document(JsonValue::array({lesson, 3, nullptr})),
        document(JsonValue::array({JsonValue::array({lesson})})),
        // A "lessons" member that is no list, or none at all; objects and lists elsewhere.
        R"({"lessons": {"a": {"id": 1}}})",
        R"({"lessons": 4})",
        R"({"device": {"lessons": [1]}, "other": [[{"id": 1}]]})",
        joined({"[", lesson.dump(), "]"}),
        // A later "lessons" replaces an earlier one.
        joined({R"({"lessons": [)", badName.dump(), R"(], "lessons": [)", lesson.dump(), "]}"}),
        joined({R"({"lessons": [)", lesson.dump(), R"(], "lessons": 5})"}),
        // A repeated key keeps its last value, in a lesson as at the top level.
        R"({"lessons": [{"id": "x", "id": 3, "sub_lessons": []}]})",
        R"({"lessons": [{"id": 3, "sub_lessons": [], "id": "x"}]})",
        R"({"lessons": [{"id": 3, "sub_lessons": []}], "device_id": 1, "lessons": []})",
        // A syntax fault after a faulty lesson fails as a syntax fault.
        joined({document(JsonValue::array({badName})), ","}),
        joined({R"({"lessons": [)", badName.dump(), ", ]}"}),
        joined({std::string(200, '['), std::string(200, ']')}),
    };
    for (const std::string& text : cases)
        expectDecodedAsTheValue(text);
}

TEST(LessonsDocumentFileTest, AStopAskedEndsTheCheckAndTheDecode)
{
    const std::shared_ptr<const BodyFile> file = fileHolding(completeLessonsDocument().dump());
    StopRequest stop;
    EXPECT_NO_THROW(checkJsonDocumentFile(file->path(), stop));
    EXPECT_NO_THROW(decodeLessonModelFile(file, stop));

    stop.ask();
    EXPECT_THROW(checkJsonDocumentFile(file->path(), stop), WorkStopped);
    EXPECT_THROW(decodeLessonModelFile(file, stop), WorkStopped);
}

}  // namespace
}  // namespace tavrinex
