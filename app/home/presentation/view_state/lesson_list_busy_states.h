#pragma once

namespace tavrinex {

// The lesson list's guards of its reads: every change is a new record.

// The sub-lessons of a tapped lesson are being read.
struct FetchSubLessonListState {
    bool busy = false;
    bool operator==(const FetchSubLessonListState&) const = default;
};

// The newest local progress row, or the server's current progress, is being read.
struct FetchCurrentSublessonProgressState {
    bool busy = false;
    bool operator==(const FetchCurrentSublessonProgressState&) const = default;
};

// The server's whole progress list is being pulled; loadedOk once it has been stored.
struct UserLessonProgressStatusListState {
    bool loading = false;
    bool loadedOk = false;
    bool operator==(const UserLessonProgressStatusListState&) const = default;
};

}  // namespace tavrinex
