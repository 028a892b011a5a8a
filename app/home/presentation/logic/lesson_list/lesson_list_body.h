#pragma once

#include "home/presentation/view_state/fetch_data_from_server_state.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tavrinex {

// Which of the content sync's progress values a status shows.
enum class LoadProgress { none, saveLesson, saveOtherMaster, downloadMedia };

// What the lesson list's body shows for a load state.
struct LessonListBody {
    enum class Kind {
        // Nothing of the load.
        nothing,
        // Read-only texts that take the focus, top to bottom, with the downloading dialog under
        // them when there is a dialog message, and "Try Again" when asked.
        status,
        spinner,
        // The lessons and the sponsor panel.
        lessonList,
    };

    Kind kind = Kind::nothing;
    QStringList texts;
    std::optional<QString> dialogMessage;
    LoadProgress progress = LoadProgress::none;
    bool tryAgain = false;

    bool operator==(const LessonListBody&) const = default;
};

// The first of the load states that the record is in decides.
LessonListBody lessonListBody(const FetchDataFromServerState& state);

}  // namespace tavrinex
