/*
 * Builds the accepted key list for a named group. groupsOf picks the German, English or InScript
 * table from the stored course code. acceptedKeys then removes duplicate keys and, where the group
 * has a row number, adds Delete and the backslash key when the learner placed them in that row.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_groups.h"

#include "core/util/content/course_catalogue.h"
#include "core/util/keys/kecode_mapping_german.h"
#include "core/util/keys/named_keys.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex::key_acquaintance {
namespace {

// Compared as stored, upper case: anything else is an InScript course.
std::optional<CourseLayout> layoutAsStored(const std::optional<QString>& courseLanguage)
{
    if (!courseLanguage)
        return std::nullopt;
    const Course* course = findCourse(*courseLanguage);
    if (course == nullptr || course->code != *courseLanguage)
        return std::nullopt;
    return course->layout;
}

KeyGroupTable groupsOf(const std::optional<QString>& courseLanguage)
{
    const std::optional<CourseLayout> layout = layoutAsStored(courseLanguage);
    if (layout == CourseLayout::german)
        return KeyCodeMappingGerman().keyGroups;
    const KeyCodeMapping mapping(courseLanguage.value_or(QString()));
    // An english layout takes the English list. No course, an unknown code or any other layout
    // takes the InScript list.
    return layout == CourseLayout::english ? mapping.keyGroupsForEnglish : mapping.keyGroupsForInscript;
}

void addOnce(QStringList& keys, const QString& keyCode)
{
    if (!keys.contains(keyCode))
        keys.append(keyCode);
}

}  // namespace

std::optional<QStringList> acceptedKeys(const QString& groupName, const std::optional<QString>& courseLanguage,
                                        DubiousKeyRows rows)
{
    const KeyGroupTable groups = groupsOf(courseLanguage);
    const auto group = groups.constFind(groupName);
    if (group == groups.constEnd())
        return std::nullopt;
    // Completion counts distinct keys, so a key listed twice would make a group impossible.
    QStringList keys = *group;
    keys.removeDuplicates();
    // Row numbers come from a mapping built with an empty course code; a group absent from it gets
    // no extra keys.
    const QHash<QString, int> rowNumbers = KeyCodeMapping(QString()).rowNumberByKeyGroup;
    const auto row = rowNumbers.constFind(groupName);
    if (row == rowNumbers.constEnd())
        return keys;
    // An unset row never matches. For example, deleteRow 3 adds Delete only to the group whose row
    // number is 3.
    if (rows.deleteRow == *row)
        addOnce(keys, named_keys::deleteKey);
    if (rows.backslashRow == *row) {
        // German is matched case-insensitively here, unlike the stored-code comparison in
        // layoutAsStored.
        const bool german = courseLanguage && courseLanguage->toLower() == u"de"_s;
        addOnce(keys, german ? u"458801"_s : u"92"_s);
    }
    return keys;
}

}  // namespace tavrinex::key_acquaintance
