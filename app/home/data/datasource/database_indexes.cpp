#include "home/data/datasource/database_indexes.h"

#include "home/data/datasource/database_schema.h"

#include <algorithm>

namespace tavrinex {
namespace {

// The look-ups by more than the course language; a key ends with the order its look-up reads in.
std::vector<TableIndex> lookUpIndexes()
{
    using Lesson = LessonTable;
    using SubLesson = SubLessonTable;
    using Game = OtherMasterGamesTable;
    using Difficulty = OtherMasterGamesDifficultyTypeTable;
    using Level = OtherMasterGamesLevelsTable;
    using Step = OtherMasterGamesLevelsStepsTable;
    using Instruction = OtherMasterGamesGameInstructionTable;
    using Progress = UserProgressTable;
    return {
        // The lesson lists, by number.
        tableIndex("lesson_table_by_course_language", Lesson::courseLanguageId, Lesson::number),
        // Lesson start, the progress store and the test unlock.
        tableIndex("sub_lesson_table_by_lesson", SubLesson::courseLanguageId, SubLesson::lessonId),
        // The test lesson list.
        tableIndex("sub_lesson_table_by_lesson_type", SubLesson::courseLanguageId, SubLesson::lessonTypeId),
        tableIndex("task_table_by_sub_lesson", TaskTable::courseLanguageId, TaskTable::subLessonId),
        tableIndex("sub_task_table_by_task", SubTaskTable::courseLanguageId, SubTaskTable::taskId),
        // The games lesson list and a lesson's game.
        tableIndex("other_master_games_table_by_number", Game::courseLanguageId, Game::number),
        tableIndex("other_master_games_difficulty_type_table_by_game", Difficulty::courseLanguageId,
                   Difficulty::gameId),
        tableIndex("other_master_games_levels_table_by_game", Level::courseLanguageId, Level::gameId),
        tableIndex("other_master_games_levels_steps_table_by_level", Step::courseLanguageId, Step::levelId,
                   Step::number),
        tableIndex("other_master_games_game_instruction_table_by_game", Instruction::courseLanguageId,
                   Instruction::gameId, Instruction::number),
        // The configuration loaders' first row of each expected input type, one entry per id.
        tableIndex("expected_input_type_table_by_server_id", ExpectedInputTypeTable::courseLanguageId,
                   ExpectedInputTypeTable::serverId),
        // The runs of a sub-lesson, of a lesson and of a course.
        tableIndex("user_progress_table_by_sub_lesson", Progress::language, Progress::lesson_id,
                   Progress::sublesson_id),
    };
}

bool startsWithCourseLanguage(const std::vector<TableIndex>& indexes, const QString& table)
{
    return std::ranges::any_of(indexes, [&](const TableIndex& index) {
        return index.table == table && index.columns.front() == QLatin1String("course_language_id");
    });
}

// A table of downloaded content without a look-up index gets one on its course language alone.
template <typename Definition>
void addCourseLanguageIndex(std::vector<TableIndex>& indexes)
{
    if constexpr (requires { Definition::courseLanguageId; }) {
        const QString table = QString::fromUtf8(Definition::sqlName);
        if (!startsWithCourseLanguage(indexes, table))
            indexes.push_back(tableIndex(table + QStringLiteral("_by_course_language"), Definition::courseLanguageId));
    }
}

}  // namespace

std::vector<TableIndex> databaseIndexes()
{
    std::vector<TableIndex> indexes = lookUpIndexes();
#define TAVRINEX_COURSE_LANGUAGE_INDEX(field, Definition) addCourseLanguageIndex<Definition>(indexes);
    TAVRINEX_DATABASE_SCHEMA(TAVRINEX_COURSE_LANGUAGE_INDEX)
#undef TAVRINEX_COURSE_LANGUAGE_INDEX
    return indexes;
}

std::vector<QString> replacedIndexes()
{
    // The expected input types' index on the course language alone: the one by id leads with it.
    return {QStringLiteral("expected_input_type_table_by_course_language")};
}

}  // namespace tavrinex
