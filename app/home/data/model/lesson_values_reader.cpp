#include "home/data/model/lesson_values_reader.h"

#include "core/util/http/json_document_check.h"
#include "core/util/http/json_event_reader.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tavrinex {
namespace {

// Builds the document's value as the parser's own builder does (a repeated key keeps its first
// place and takes the last value), except that each element of the top level's "lessons" list is
// built on its own, handed on when complete and dropped. Reading the events directly spares the
// parser's callback form its copy of every key and value.
class LessonValueBuilder {
public:
    LessonValueBuilder(const std::function<void()>& onList, const std::function<void(const JsonValue&)>& onLesson)
        : onList_(onList), onLesson_(onLesson)
    {
    }

    bool null() { return scalar(nullptr); }
    bool boolean(bool value) { return scalar(value); }
    bool number_integer(JsonValue::number_integer_t value) { return scalar(value); }
    bool number_unsigned(JsonValue::number_unsigned_t value) { return scalar(value); }
    bool number_float(JsonValue::number_float_t value, const std::string&) { return scalar(value); }
    bool string(std::string& value) { return scalar(value); }
    bool binary(JsonValue::binary_t& value) { return scalar(std::move(value)); }

    bool start_object(std::size_t) { return open(JsonValue::value_t::object); }
    bool end_object() { return close(); }

    bool start_array(std::size_t)
    {
        const bool lessons = stack_.size() == 1 && lastRootKeyIsLessons_;
        open(JsonValue::value_t::array);
        if (lessons) {
            lessonsList_ = stack_.back();
            onList_();
        }
        return true;
    }
    bool end_array() { return close(); }

    bool key(std::string& key)
    {
        if (stack_.size() == 1)
            lastRootKeyIsLessons_ = key == "lessons";
        member_ = &(*stack_.back())[key];
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const JsonValue::exception& error)
    {
        throw invalidJsonDocument(error);
    }

    JsonValue takeRest() { return std::move(root_); }

private:
    // Puts a new value where the parse stands: the root, a lesson of its own, the next element of
    // a list, or the member whose key came last.
    template <typename Value>
    JsonValue* place(Value&& value)
    {
        if (stack_.empty()) {
            root_ = JsonValue(std::forward<Value>(value));
            return &root_;
        }
        JsonValue& parent = *stack_.back();
        if (&parent == lessonsList_) {
            lesson_ = JsonValue(std::forward<Value>(value));
            return &lesson_;
        }
        if (parent.is_array()) {
            parent.emplace_back(std::forward<Value>(value));
            return &parent.back();
        }
        *member_ = JsonValue(std::forward<Value>(value));
        return member_;
    }

    template <typename Value>
    bool scalar(Value&& value)
    {
        if (place(std::forward<Value>(value)) == &lesson_)
            handOnLesson();
        return true;
    }

    bool open(JsonValue::value_t kind)
    {
        // A list or object opened at this depth is one level deeper.
        if (stack_.size() >= std::size_t(maxJsonNestingDepth))
            throw jsonNestingFailure();
        JsonValue* opened = place(kind);
        reserveLikeLastSibling(*opened);
        stack_.push_back(opened);
        return true;
    }

    // A list or object is given the room its last closed kin at the same depth took: the lessons
    // repeat one shape, and growing each member list step by step made a good part of the
    // reading's allocations. The room is capped, so that one long list does not make every later
    // one large.
    void reserveLikeLastSibling(JsonValue& opened)
    {
        const std::size_t depth = stack_.size();
        if (depth >= lastSizes_.size())
            return;
        if (opened.is_object())
            opened.get_ref<JsonValue::object_t&>().reserve(std::min(lastSizes_[depth].object, maxReserved));
        else
            opened.get_ref<JsonValue::array_t&>().reserve(std::min(lastSizes_[depth].array, maxReserved));
    }

    void rememberSize(const JsonValue& closed)
    {
        const std::size_t depth = stack_.size();
        if (depth >= lastSizes_.size())
            lastSizes_.resize(depth + 1);
        (closed.is_object() ? lastSizes_[depth].object : lastSizes_[depth].array) = closed.size();
    }

    bool close()
    {
        const JsonValue* closed = stack_.back();
        stack_.pop_back();
        rememberSize(*closed);
        if (closed == lessonsList_)
            lessonsList_ = nullptr;
        else if (closed == &lesson_)
            handOnLesson();
        return true;
    }

    void handOnLesson()
    {
        onLesson_(lesson_);
        lesson_ = JsonValue();
    }

    const std::function<void()>& onList_;
    const std::function<void(const JsonValue&)>& onLesson_;
    JsonValue root_;
    JsonValue lesson_;
    std::vector<JsonValue*> stack_;
    JsonValue* member_ = nullptr;
    JsonValue* lessonsList_ = nullptr;
    bool lastRootKeyIsLessons_ = false;
    struct LastSizes {
        std::size_t object = 0;
        std::size_t array = 0;
    };
    static constexpr std::size_t maxReserved = 256;
    std::vector<LastSizes> lastSizes_;  // by depth
};

}  // namespace

JsonValue readLessonValues(const std::filesystem::path& path, const std::function<void()>& onList,
                           const std::function<void(const JsonValue&)>& onLesson)
{
    LessonValueBuilder builder(onList, onLesson);
    readJsonEvents(path, builder);
    return builder.takeRest();
}

}  // namespace tavrinex
