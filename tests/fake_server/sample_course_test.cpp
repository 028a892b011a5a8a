// The sample course the fake server serves must be content the application can run: documents
// its decoders accept, with the lesson types worth trying, and an archive holding every
// recording at the place the content folders look for it.
#include "core/util/http/json_document.h"
#include "fake_server/sample_course_routes.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_groups.h"
#include "home/data/model/lesson_data_model.h"
#include "home/data/model/othermaster_data_model.h"
#include "support/qstring_printer.h"

#include <QFile>

#include <gmock/gmock.h>
#include <zip.h>

#include <algorithm>
#include <set>
#include <string>

namespace tavrinex {
namespace {

using ::testing::IsSupersetOf;

// One sample course: its code names its folder and archive, languageFolder is the top folder of
// its recordings inside the archive, and the two member pointers pick that course's first-test and
// master-test fields in the configuration, so a single loop checks both courses.
struct Course {
    std::string code;
    std::string languageFolder;
    std::optional<qint64> ConfigurationBaseEntity::*firstTest;
    std::optional<qint64> ConfigurationBaseEntity::*masterTest;
};

// Order matters: the walk-through test takes courses[1] and checks that its code is EN_MR.
const Course courses[] = {
    {"HI", "hindi", &ConfigurationBaseEntity::firstTestNoHi, &ConfigurationBaseEntity::masterTestNoHi},
    {"EN_MR", "english_typing_marathi_instructions", &ConfigurationBaseEntity::firstTestNoEnMr,
     &ConfigurationBaseEntity::masterTestNoEnMr},
};

std::string courseFile(const Course& course, const std::string& name)
{
    // For example, course HI and "lessons.json" give sampleCourseFolder() + "/HI/lessons.json".
    return fake::sampleCourseFolder() + "/" + course.code + "/" + name;
}

// Reads the whole file before parsing it; a file that cannot be opened throws std::runtime_error
// naming its path.
JsonValue document(const Course& course, const std::string& name)
{
    QFile file(QString::fromStdString(courseFile(course, name)));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + courseFile(course, name));
    const QByteArray text = file.readAll();
    return parseJsonDocument(std::string_view(text.constData(), static_cast<size_t>(text.size())));
}

LessonModelBaseEntity lessonsOf(const Course& course)
{
    // Decodes lessons.json with LessonModel::fromJson, and configurationOf below decodes
    // other_master.json the same way.
    return lesson_data_model::LessonModel::fromJson(document(course, "lessons.json"));
}

OtherMasterModelBaseEntity configurationOf(const Course& course)
{
    return othermaster_data_model::OtherMasterModel::fromJson(document(course, "other_master.json"));
}

std::set<std::string> archiveEntries(const Course& course)
{
    // For HI this is the archive "Tavrin-Data(HI).zip" inside the HI folder.
    const std::string path = courseFile(course, "Tavrin-Data(" + course.code + ").zip");
    int error = 0;
    // Opened read-only and closed with zip_discard, so the archive is never written back.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        throw std::runtime_error("Cannot open " + path);
    std::set<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names.insert(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    zip_discard(archive);
    return names;
}

TEST(SampleCourse, DocumentsDecodeIntoARunnableCourse)
{
    for (const auto& course : courses) {
        SCOPED_TRACE(course.code);
        const LessonModelBaseEntity lessons = lessonsOf(course);
        const OtherMasterModelBaseEntity configuration = configurationOf(course);

        std::set<LessonTypeName> lessonTypes;
        std::set<qint64> testLessons;
        for (const auto& lesson : lessons.lessons) {
            // Test lessons are collected by number, with a missing number stored as -1.
            if (lesson.lessonTypeName == QStringLiteral("Test"))
                testLessons.insert(lesson.number.value_or(-1));
            for (const auto& subLesson : lesson.subLessons) {
                // A type name the tables do not know would leave the sub-lesson without a screen.
                ASSERT_TRUE(subLesson.lessonType.name || subLesson.lessonType.walkThrough)
                    << subLesson.title->toStdString();
                if (subLesson.lessonType.name)
                    lessonTypes.insert(*subLesson.lessonType.name);
                for (const auto& task : subLesson.tasks) {
                    for (const auto& subTask : task.subTasks) {
                        // A failure prints the sub-task's id, or 0 when it has none.
                        EXPECT_TRUE(subTask.characterType.name && subTask.expectedInputType.name) << subTask.id.value_or(0);
                        EXPECT_TRUE(subTask.expectedInput && !subTask.expectedInput->isEmpty()) << subTask.id.value_or(0);
                    }
                }
            }
        }
        // These lesson types must all be present; other types may appear as well.
        EXPECT_THAT(lessonTypes,
                    IsSupersetOf({LessonTypeName::KEY_ACQUAINTANCE, LessonTypeName::CHARACTER_ACQUAINTANCE,
                                  LessonTypeName::CHARACTER_PRACTICE, LessonTypeName::WORD_PRACTICE,
                                  LessonTypeName::SENTENCE_PRACTICE, LessonTypeName::WORD_PRACTICE_REINFORCEMENT,
                                  LessonTypeName::CHARACTER_NAVIGATION_PRACTICE, LessonTypeName::CHARACTER_TEST,
                                  LessonTypeName::WORD_TEST, LessonTypeName::SENTENCE_TEST, LessonTypeName::HELP}));

        // The course's first and master tests are test lessons, and its game has a lesson.
        const ConfigurationBaseEntity& settings = configuration.configuration;
        // The member pointers read this course's own fields: for HI, settings.*course.firstTest is
        // settings.firstTestNoHi.
        EXPECT_THAT(testLessons, IsSupersetOf({(settings.*course.firstTest).value_or(-1), (settings.*course.masterTest).value_or(-1)}));
        // Asserted because front() below needs at least one game.
        ASSERT_FALSE(configuration.games.empty());
        const auto gameNumber = configuration.games.front().number;
        // Only the first game is checked, by matching its number to a lesson's number.
        EXPECT_TRUE(std::any_of(lessons.lessons.begin(), lessons.lessons.end(),
                                [&](const auto& lesson) { return lesson.number == gameNumber; }));
    }
}

// Each game kind's walk-through runs a sub-lesson of the English course's last lesson, one
// with two tasks of two sub-tasks, so "next" meets every step of the walk.
TEST(SampleCourse, TheLastEnglishLessonWalksThroughEveryGameKind)
{
    const Course& english = courses[1];
    // Guards against the table being reordered, which would test the other course.
    ASSERT_EQ(english.code, "EN_MR");
    const LessonModelBaseEntity lessons = lessonsOf(english);
    ASSERT_FALSE(lessons.lessons.empty());
    const LessonBaseEntity& last = lessons.lessons.back();
    EXPECT_EQ(last.number, 13);
    std::vector<DifficultyTypeName> kinds;
    bool twoByTwo = false;
    for (const auto& subLesson : last.subLessons) {
        // Every sub-lesson of the last lesson must be a walk-through, because its kind is read
        // straight after.
        ASSERT_TRUE(subLesson.lessonType.walkThrough.has_value()) << subLesson.id.value_or(0);
        kinds.push_back(*subLesson.lessonType.walkThrough);
        // True once any sub-lesson has exactly two tasks with exactly two sub-tasks each.
        twoByTwo = twoByTwo || (subLesson.tasks.size() == 2 && subLesson.tasks[0].subTasks.size() == 2 &&
                                subLesson.tasks[1].subTasks.size() == 2);
    }
    // One walk-through per game kind, in this order.
    EXPECT_EQ(kinds, (std::vector{DifficultyTypeName::CHARACTER_FALLING, DifficultyTypeName::CHARACTER_INPUT,
                                  DifficultyTypeName::WORD_INPUT, DifficultyTypeName::WORD_PUZZLE}));
    EXPECT_TRUE(twoByTwo);
}

// The database keys every row by its id and finds a task's sub-tasks by `task_id`, so a reused
// id would splice one sub-lesson's steps into another.
TEST(SampleCourse, EveryRowHasItsOwnIdAndPointsAtItsParent)
{
    for (const auto& course : courses) {
        SCOPED_TRACE(course.code);
        std::set<qint64> lessonIds, subLessonIds, taskIds, subTaskIds;
        // ASSERT inside a lambda returns only from the lambda, so a missing id ends that one check
        // while the loops go on; insert's second is false when the id is already in the set.
        const auto unique = [](std::set<qint64>& ids, const std::optional<qint64>& id, const char* table) {
            ASSERT_TRUE(id.has_value()) << table;
            EXPECT_TRUE(ids.insert(*id).second) << table << " id " << *id << " is used twice";
        };
        for (const auto& lesson : lessonsOf(course).lessons) {
            unique(lessonIds, lesson.id, "lesson");
            for (const auto& subLesson : lesson.subLessons) {
                unique(subLessonIds, subLesson.id, "sub-lesson");
                // Compared as optionals, so a row without a parent id fails here as well.
                EXPECT_EQ(subLesson.lessonId, lesson.id) << "sub-lesson " << subLesson.id.value_or(0);
                for (const auto& task : subLesson.tasks) {
                    unique(taskIds, task.id, "task");
                    EXPECT_EQ(task.subLessonId, subLesson.id) << "task " << task.id.value_or(0);
                    for (const auto& subTask : task.subTasks) {
                        unique(subTaskIds, subTask.id, "sub-task");
                        EXPECT_EQ(subTask.taskId, task.id) << "sub-task " << subTask.id.value_or(0);
                    }
                }
            }
        }
    }
}

// The help-keys screen closes only on F4 pressed twice quickly; its first row, which speaks on
// opening, and a row of F4's own tell the learner so.
TEST(SampleCourse, TheHelpKeysSayHowToLeaveThem)
{
    for (const auto& course : courses) {
        SCOPED_TRACE(course.code);
        const std::vector<KeystrokeBaseEntity> rows = configurationOf(course).keystrokes;
        const auto instruction = std::find_if(rows.begin(), rows.end(), [](const KeystrokeBaseEntity& row) {
            // The key is trimmed and lowercased before the comparison, so " Instruction " matches
            // too.
            return row.key.value_or(QString()).trimmed().toLower() == "instruction";
        });
        ASSERT_NE(instruction, rows.end());
        EXPECT_TRUE(instruction->description.value_or(QString()).contains("F4"));
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const KeystrokeBaseEntity& row) {
            // The F4 key is matched exactly, and its own description must name F4.
            return row.key == "F4" && row.description.value_or(QString()).contains("F4");
        }));
    }
}

TEST(SampleCourse, ArchiveHoldsTheRecordingsWhereTheContentFoldersLook)
{
    for (const auto& course : courses) {
        SCOPED_TRACE(course.code);
        const LessonModelBaseEntity lessons = lessonsOf(course);
        const OtherMasterModelBaseEntity configuration = configurationOf(course);
        const std::set<std::string> entries = archiveEntries(course);

        std::set<std::string> expected;
        int unrecorded = 0;
        // A present file becomes languageFolder/folder/file, so for HI a lesson name recording
        // file "n.mp3" is expected at "hindi/lessons/audios/names/n.mp3"; an absent file only adds
        // to the unrecorded count.
        const auto expect = [&](const std::string& folder, const std::optional<QString>& file) {
            if (file)
                expected.insert(course.languageFolder + "/" + folder + "/" + file->toStdString());
            else
                ++unrecorded;
        };
        for (const auto& lesson : lessons.lessons) {
            expect("lessons/audios/names", lesson.nameAudio);
            for (const auto& subLesson : lesson.subLessons) {
                expect("sub_lessons/audios/instructions", subLesson.instructionAudio);
                for (const auto& task : subLesson.tasks) {
                    expect("tasks/audios/instructions", task.instructionAudio);
                    for (const auto& reinforcementType : task.reinforcementTypes) {
                        for (const auto& reinforcement : reinforcementType.reinforcements)
                            expect("reinforcements/audios/instructions", reinforcement.instructionAudio);
                    }
                    for (const auto& subTask : task.subTasks) {
                        expect("sub_tasks/audios/instructions", subTask.instructionAudio);
                        expect("sub_tasks/audios/info_success", subTask.infoSuccessAudio);
                    }
                }
            }
        }
        for (const auto& character : configuration.characters)
            expect("characters/audios/translated", character.translatedAudio);
        for (const auto& category : configuration.messageCategories) {
            for (const auto& group : category.messageGroups) {
                for (const auto& message : group.messageDetails)
                    expect("messages/audios/instructions", message.instructionAudio);
            }
        }
        for (const auto& sound : configuration.soundConfigurations)
            expect("sound_configurations/audios", sound.soundFile);
        // Only the first game's level steps are expected.
        for (const auto& level : configuration.games.front().levels) {
            for (const auto& step : level.steps)
                expect("game_steps/audios/instructions", step.instructionAudio);
        }

        // The archive may hold more than the documents name, but every named recording must be in
        // it.
        EXPECT_THAT(entries, IsSupersetOf(expected));
        EXPECT_GT(unrecorded, 0) << "some prompts must have no recording, so the speech fallback runs";
        for (const auto& entry : entries)
            EXPECT_EQ(entry.rfind(course.languageFolder + "/", 0), 0U) << entry;
    }
}

// The first lesson introduces the keyboard: every key group, then single keys, and open
// exploration last, whose double Enter ends the lesson.
TEST(SampleCourse, FirstLessonWalksEveryKeyGroupAndTheCharacterAnswers)
{
    using namespace Qt::Literals::StringLiterals;
    for (const auto& course : courses) {
        SCOPED_TRACE(course.code);
        const LessonModelBaseEntity lessons = lessonsOf(course);
        const OtherMasterModelBaseEntity configuration = configurationOf(course);
        ASSERT_FALSE(lessons.lessons.empty());
        const auto& subLessons = lessons.lessons.front().subLessons;
        ASSERT_FALSE(subLessons.empty());

        std::set<QString> groups;
        std::set<QString> characterInputs;
        for (const auto& subLesson : subLessons) {
            for (const auto& task : subLesson.tasks) {
                for (const auto& subTask : task.subTasks) {
                    const QString input = subTask.expectedInput.value_or(QString());
                    if (subLesson.lessonType.name == LessonTypeName::KEY_ACQUAINTANCE) {
                        // Each key-acquaintance input must be a group that acceptedKeys accepts
                        // for this course's code.
                        EXPECT_TRUE(key_acquaintance::acceptedKeys(input, QString::fromStdString(course.code), {}))
                            << input.toStdString();
                        groups.insert(input);
                    } else if (subLesson.lessonType.name == LessonTypeName::CHARACTER_ACQUAINTANCE) {
                        characterInputs.insert(input);
                    }
                }
            }
        }
        // Seven distinct group inputs, so a repeated group does not count twice.
        EXPECT_EQ(groups.size(), 7U);
        EXPECT_THAT(characterInputs, IsSupersetOf({u"Space"_s, u"Enter"_s, u"Any(list_of_home_row_key)"_s}));
        const auto named = [&](const QString& input) {
            return std::any_of(configuration.characters.begin(), configuration.characters.end(), [&](const auto& row) {
                // A character row names an input when its English character or its symbol equals
                // that input.
                return row.englishCharacter == input || row.symbol == input;
            });
        };
        // A letter with a recording, and a key whose name is only spoken.
        EXPECT_TRUE(std::any_of(characterInputs.begin(), characterInputs.end(),
                                [&](const QString& input) { return input.size() == 1 && named(input); }));
        EXPECT_TRUE(std::any_of(characterInputs.begin(), characterInputs.end(), [&](const QString& input) {
            // A name longer than one character, not an Any(...) pattern, that no row names even in
            // lower case, so its name can only be spoken.
            return input.size() > 1 && !input.startsWith(u"Any("_s) && !named(input) && !named(input.toLower());
        }));

        const auto& last = subLessons.back();
        EXPECT_EQ(last.lessonType.name, LessonTypeName::KEY_ACQUAINTANCE);
        ASSERT_EQ(last.tasks.size(), 1U);
        ASSERT_EQ(last.tasks.front().subTasks.size(), 1U);
        // The closing sub-lesson is a single key-acquaintance step that expects allKeysGroup.
        EXPECT_EQ(last.tasks.front().subTasks.front().expectedInput, key_acquaintance::allKeysGroup);
    }
}

}  // namespace
}  // namespace tavrinex
