#pragma once

#include <QString>

namespace tavrinex {

class HomeRemoteDatasource;
class ProgressPort;

// Deletes a course language's rows from the content tables, one table after the other, sending
// each table's fraction once it is empty. The first failure stops it (logged): the tables done
// stay empty, and it returns false.
bool wipeCourseLanguage(HomeRemoteDatasource& database, const ProgressPort& progress, const QString& courseLanguage);

}  // namespace tavrinex
