#include "home/data/model/lesson_model_file.h"

#include "core/util/http/json_document_check.h"
#include "home/data/model/lesson_read_ahead.h"
#include "home/data/model/lesson_values_reader.h"

#include <condition_variable>
#include <exception>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tavrinex::lesson_data_model {
namespace {

// The text of one lesson, cut from its document's file.
std::string lessonText(const std::filesystem::path& path, const LessonTextRange& range)
{
    std::ifstream in = openJsonDocumentFile(path);
    std::string text(range.end - range.begin, '\0');
    in.seekg(std::streamoff(range.begin));
    if (!in.read(text.data(), std::streamsize(text.size())))
        throw unreadableJsonDocument(path);
    return text;
}

// The lessons of a checked document file, each decoded from its own range of the file whenever
// it is asked for.
class LessonDocumentFile : public LessonSource {
public:
    LessonDocumentFile(std::shared_ptr<const BodyFile> file, std::vector<LessonTextRange> ranges)
        : file_(std::move(file)), ranges_(std::move(ranges))
    {
    }

    std::size_t count() const override { return ranges_.size(); }

    LessonBaseEntity lesson(std::size_t index) const override
    {
        return Lesson::fromJson(parseLessonText(lessonText(file_->path(), ranges_.at(index))));
    }

private:
    std::shared_ptr<const BodyFile> file_;
    std::vector<LessonTextRange> ranges_;
};

// Decodes the lessons whose ranges `rangeAt` gives (none past the last), several side by side,
// keeping none; throws the first faulty one's failure as the model's record. A file that can no
// longer be read fails as it says.
void checkLessons(const std::filesystem::path& path,
                  const std::function<std::optional<LessonTextRange>(std::size_t)>& rangeAt, const StopRequest& stop)
{
    const auto decode = [&](std::size_t index) -> std::optional<LessonBaseEntity> {
        const std::optional<LessonTextRange> range = rangeAt(index);
        if (!range)
            return std::nullopt;
        return lessonOfLessonModel(parseLessonText(lessonText(path, *range)));
    };
    // A few lessons decoded ahead of the check keep its threads busy.
    const std::size_t threads = lessonReadingThreads();
    LessonReadAhead<LessonBaseEntity> decoded(decode, threads, [](const LessonBaseEntity&) { return std::size_t(1); },
                                              threads);
    do
        stop.throwIfAsked();
    while (decoded.next());
}

// The lessons' ranges as the document's index finds them, for the check that decodes them
// meanwhile. A second "lessons" list ends that check: the list it read is not the model's.
class RangesFound {
public:
    void startList()
    {
        {
            const std::lock_guard lock(mutex_);
            ++lists_;
        }
        changed_.notify_all();
    }

    void add(const LessonTextRange& range)
    {
        {
            const std::lock_guard lock(mutex_);
            if (lists_ == 1)
                ranges_.push_back(range);
        }
        changed_.notify_all();
    }

    // Once the index is read through, or has failed.
    void finish()
    {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        changed_.notify_all();
    }

    // Waits for the range at `index`; none when the list ended before it or was replaced.
    std::optional<LessonTextRange> at(std::size_t index)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return finished_ || lists_ > 1 || index < ranges_.size(); });
        if (lists_ > 1 || index >= ranges_.size())
            return std::nullopt;
        return ranges_[index];
    }

    // Whether the check meanwhile read a list that a later one replaced.
    bool replaced()
    {
        const std::lock_guard lock(mutex_);
        return lists_ > 1;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<LessonTextRange> ranges_;
    int lists_ = 0;
    bool finished_ = false;
};

// Checks the lessons on a thread of its own while the index is still read.
class CheckWhileIndexing {
public:
    CheckWhileIndexing(const std::filesystem::path& path, RangesFound& found, const StopRequest& stop)
        : thread_([this, path, &found, &stop] {
              try {
                  checkLessons(path, [&](std::size_t index) { return found.at(index); }, stop);
              } catch (...) {
                  failure_ = std::current_exception();
              }
          })
    {
    }

    // The found ranges must be finished first.
    ~CheckWhileIndexing()
    {
        if (thread_.joinable())
            thread_.join();
    }

    CheckWhileIndexing(const CheckWhileIndexing&) = delete;
    CheckWhileIndexing& operator=(const CheckWhileIndexing&) = delete;

    // Throws the check's failure once it has ended.
    void finish()
    {
        thread_.join();
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace

// Faults of the document's syntax or nesting go out as parseJsonDocument's do, before any
// other; then the document's own, then the first faulty lesson's, as the model's record.
LessonModel decodeLessonModelFile(std::shared_ptr<const BodyFile> file, const StopRequest& stop)
{
    const std::filesystem::path path = file->path();
    RangesFound found;
    LessonDocumentIndex index;
    {
        CheckWhileIndexing check(path, found, stop);
        try {
            index = indexLessonDocument(path, stop,
                                        {[&] { found.startList(); }, [&](const LessonTextRange& range) { found.add(range); }});
        } catch (...) {
            found.finish();
            throw;
        }
        found.finish();
        checkLessonModelRest(index.rest);
        if (!found.replaced())
            check.finish();
    }
    if (found.replaced())
        checkLessons(
            path,
            [&](std::size_t i) { return i < index.lessons.size() ? std::optional(index.lessons[i]) : std::nullopt; },
            stop);
    LessonModel model;
    model.source = std::make_shared<const LessonDocumentFile>(std::move(file), std::move(index.lessons));
    return model;
}

}  // namespace tavrinex::lesson_data_model
