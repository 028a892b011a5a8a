#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/test_answers.h"

namespace tavrinex {
namespace {

QString withoutBlanks(QString text) { return text.remove(QLatin1Char(' ')); }

}  // namespace

bool isExactTestAnswer(const QString& expectedInput, const QString& box) { return expectedInput.trimmed() == box; }

QString learnerTextOfEditingTest(const QString& box) { return withoutBlanks(box).trimmed(); }

QString expectedTextOfEditingTest(const QString& expectedInput) { return withoutBlanks(expectedInput); }

}  // namespace tavrinex
