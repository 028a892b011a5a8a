/*
 * Text normalisations and the exact comparison that the test controllers use to judge a typed box
 * against a sub-task's expected input.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/test_answers.h"

#include <QStringList>

namespace tavrinex {
namespace {

QString withoutBlanks(QString text) { return text.remove(QLatin1Char(' ')); }

}  // namespace

bool isExactTestAnswer(const QString& expectedInput, const QString& box) { return expectedInput.trimmed() == box; }

QString learnerTextOfEditingTest(const QString& box) { return withoutBlanks(box).trimmed(); }

QString expectedTextOfEditingTest(const QString& expectedInput) { return withoutBlanks(expectedInput); }

QString lineEditingAnswer(const QString& box)
{
    QStringList lines = box.trimmed().split(u'\n');
    // Stops before the last line: for example "a।\nb।" splits into "a।" and "b।", only the first
    // loses its danda, and the result is "a | b।".
    for (qsizetype line = 0; line + 1 < lines.size(); ++line)
        lines[line].remove(u'।');
    return lines.join(u" | ");
}

}  // namespace tavrinex
