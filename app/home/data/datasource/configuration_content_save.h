#pragma once

#include <QString>

namespace tavrinex {

class HomeRemoteDatasource;
class ProgressPort;
struct OtherMasterModelBaseEntity;

// Stores a course language's downloaded configuration, one row per record, each insert
// committed on its own, in document order: characters (each followed by its type), key strokes,
// games (each with its difficulty type, instructions with their types, then levels with their
// steps), dubious keys with their rows and instruction types, message categories with their
// groups and details, sounds, then the configuration record and its twelve settings rows. Sends
// 0.125, 0.25, 0.375, 0.5, 0.625 and 0.75 after the six lists (also empty ones), then 0.77 to
// 0.99 in steps of 0.02 and 1.0 after each single row. The first failing insert ends the save and
// is thrown; the rows before it stay.
void saveConfigurationContent(HomeRemoteDatasource& database, const ProgressPort& progress,
                              const QString& courseLanguage, const OtherMasterModelBaseEntity& document);

}  // namespace tavrinex
