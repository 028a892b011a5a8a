/*
 * Holds the lesson list's load stage as a value that is rebuilt rather than edited. Every stage
 * constructor goes through withFlag, which sets started_ and at most one stage flag through a
 * pointer-to-member. readyRecord also moves the lesson list in. The defaulted equality compares
 * every field in declaration order, the lesson list included.
 */
#pragma once

#include "core/database/tables/lesson_table.h"

#include <optional>
#include <vector>

namespace tavrinex {

// The lesson list's load state. A record is never changed once built: every stage publishes a
// new one from the named constructors below, each named after its one true flag besides
// `started`. Read the fields through the accessors.
class FetchDataFromServerState {
public:
    // Every flag false, no lessons: the status area is empty (also the record at construction).
    FetchDataFromServerState() = default;

    // Same as a default-built record, with started false, which tells "not begun" apart from
    // failureRecord; the two differ only in started.
    static FetchDataFromServerState emptyRecord() { return {}; }
    // `started` alone: the load failed.
    static FetchDataFromServerState failureRecord() { return withFlag(nullptr); }
    static FetchDataFromServerState readyRecord(std::vector<LessonTableData> lessons);

    // Each stage constructor yields started plus exactly one flag. For example,
    // savingLessonsRecord() has started() and savingLessons() true, every other flag false, and
    // lessons() empty.
    static FetchDataFromServerState fetchingLessonsRecord() { return withFlag(&FetchDataFromServerState::fetchingLessons_); }
    static FetchDataFromServerState savingLessonsRecord() { return withFlag(&FetchDataFromServerState::savingLessons_); }
    static FetchDataFromServerState fetchingOtherMasterRecord()
    {
        return withFlag(&FetchDataFromServerState::fetchingOtherMaster_);
    }
    static FetchDataFromServerState savingOtherMasterRecord()
    {
        return withFlag(&FetchDataFromServerState::savingOtherMaster_);
    }
    static FetchDataFromServerState loadingLocalLessonsRecord()
    {
        return withFlag(&FetchDataFromServerState::loadingLocalLessons_);
    }
    static FetchDataFromServerState wipingOldDataRecord() { return withFlag(&FetchDataFromServerState::wipingOldData_); }
    static FetchDataFromServerState fetchingMediaUrlRecord()
    {
        return withFlag(&FetchDataFromServerState::fetchingMediaUrl_);
    }
    static FetchDataFromServerState downloadingMediaRecord()
    {
        return withFlag(&FetchDataFromServerState::downloadingMedia_);
    }
    static FetchDataFromServerState extractingMediaRecord() { return withFlag(&FetchDataFromServerState::extractingMedia_); }
    static FetchDataFromServerState zipFileErrorRecord() { return withFlag(&FetchDataFromServerState::zipFileError_); }
    static FetchDataFromServerState readingOfflineDataRecord()
    {
        return withFlag(&FetchDataFromServerState::readingOfflineData_);
    }

    // The fields, in order.
    bool started() const { return started_; }
    bool fetchingLessons() const { return fetchingLessons_; }
    bool savingLessons() const { return savingLessons_; }
    bool fetchingOtherMaster() const { return fetchingOtherMaster_; }
    bool savingOtherMaster() const { return savingOtherMaster_; }
    bool loadingLocalLessons() const { return loadingLocalLessons_; }
    bool wipingOldData() const { return wipingOldData_; }
    bool lessonsReady() const { return lessonsReady_; }
    // Present only with lessonsReady; a row index of the list refers to this list.
    const std::optional<std::vector<LessonTableData>>& lessons() const { return lessons_; }
    bool fetchingMediaUrl() const { return fetchingMediaUrl_; }
    bool downloadingMedia() const { return downloadingMedia_; }
    bool extractingMedia() const { return extractingMedia_; }
    bool zipFileError() const { return zipFileError_; }
    bool readingOfflineData() const { return readingOfflineData_; }

    // Publishing the same stage twice gives equal records, while two ready records with different
    // lesson lists are unequal.
    bool operator==(const FetchDataFromServerState&) const = default;

private:
    // A null member pointer leaves only started_ set, which is how failureRecord differs from
    // every stage. A non-null one names the single bool to turn on in a fresh default record.
    static FetchDataFromServerState withFlag(bool FetchDataFromServerState::*flag)
    {
        FetchDataFromServerState record;
        record.started_ = true;
        if (flag)
            record.*flag = true;
        return record;
    }

    bool started_ = false;
    bool fetchingLessons_ = false;
    bool savingLessons_ = false;
    bool fetchingOtherMaster_ = false;
    bool savingOtherMaster_ = false;
    bool loadingLocalLessons_ = false;
    bool wipingOldData_ = false;
    bool lessonsReady_ = false;
    // Stays nullopt in every record except readyRecord's.
    std::optional<std::vector<LessonTableData>> lessons_;
    bool fetchingMediaUrl_ = false;
    bool downloadingMedia_ = false;
    bool extractingMedia_ = false;
    bool zipFileError_ = false;
    bool readingOfflineData_ = false;
};

// Takes the vector by value so a caller can move it in. The result has started_ and lessonsReady_
// true, and an empty vector still counts as present in lessons().
inline FetchDataFromServerState FetchDataFromServerState::readyRecord(std::vector<LessonTableData> lessons)
{
    FetchDataFromServerState record = withFlag(&FetchDataFromServerState::lessonsReady_);
    record.lessons_ = std::move(lessons);
    return record;
}

}  // namespace tavrinex
