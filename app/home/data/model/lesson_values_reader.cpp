#include "home/data/model/lesson_values_reader.h"

#include "core/util/http/json_document_check.h"
#include "core/util/http/json_event_reader.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tavrinex {
namespace {

// Builds a value as the parser's own builder does (a repeated key keeps its first place and takes
// the last value). Reading the events directly spares the parser's callback form its copy of
// every key and value.
class ValueBuilder {
public:
    bool null() { return scalar(nullptr); }
    bool boolean(bool value) { return scalar(value); }
    bool number_integer(JsonValue::number_integer_t value) { return scalar(value); }
    bool number_unsigned(JsonValue::number_unsigned_t value) { return scalar(value); }
    bool number_float(JsonValue::number_float_t value, const std::string&) { return scalar(value); }
    bool string(std::string& value) { return scalar(value); }
    bool binary(JsonValue::binary_t& value) { return scalar(std::move(value)); }

    bool start_object(std::size_t) { return open(JsonValue::value_t::object); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(JsonValue::value_t::array); }
    bool end_array() { return close(); }

    bool key(std::string& key)
    {
        member_ = &(*stack_.back())[key];
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const JsonValue::exception& error)
    {
        throw invalidJsonDocument(error);
    }

    // Lists and objects open.
    std::size_t depth() const { return stack_.size(); }
    JsonValue take() { return std::move(root_); }

private:
    // Puts a new value where the parse stands: the root, the next element of a list, or the
    // member whose key came last.
    template <typename Value>
    JsonValue* place(Value&& value)
    {
        if (stack_.empty()) {
            root_ = JsonValue(std::forward<Value>(value));
            return &root_;
        }
        JsonValue& parent = *stack_.back();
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
        place(std::forward<Value>(value));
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
        return true;
    }

    JsonValue root_;
    std::vector<JsonValue*> stack_;
    JsonValue* member_ = nullptr;
    struct LastSizes {
        std::size_t object = 0;
        std::size_t array = 0;
    };
    static constexpr std::size_t maxReserved = 256;
    std::vector<LastSizes> lastSizes_;  // by depth
};

// Builds the document's value but for the elements of its top-level "lessons" lists, whose
// places in the text it notes instead.
class LessonDocumentIndexer {
public:
    LessonDocumentIndexer(const StopRequest& stop, const LessonRangeListener& listener)
        : stop_(stop), listener_(listener)
    {
    }

    void watchTokens(const JsonTokenizer& tokens) { tokens_ = &tokens; }

    bool null() { return inList() ? lessonScalar() : rest_.null(); }
    bool boolean(bool value) { return inList() ? lessonScalar() : rest_.boolean(value); }
    bool number_integer(JsonValue::number_integer_t value)
    {
        return inList() ? lessonScalar() : rest_.number_integer(value);
    }
    bool number_unsigned(JsonValue::number_unsigned_t value)
    {
        return inList() ? lessonScalar() : rest_.number_unsigned(value);
    }
    bool number_float(JsonValue::number_float_t value, const std::string& text)
    {
        return inList() ? lessonScalar() : rest_.number_float(value, text);
    }
    bool string(std::string& value) { return inList() ? lessonScalar() : rest_.string(value); }
    bool binary(JsonValue::binary_t& value) { return inList() ? lessonScalar() : rest_.binary(value); }

    bool start_object(std::size_t size) { return inList() ? lessonOpen() : rest_.start_object(size); }
    bool end_object() { return inList() ? lessonClose() : rest_.end_object(); }

    bool start_array(std::size_t size)
    {
        if (inList())
            return lessonOpen();
        const bool lessons = rest_.depth() == 1 && lastRootKeyIsLessons_;
        rest_.start_array(size);
        if (lessons) {
            listOpen_ = true;
            index_.lessons.clear();
            if (listener_.onList)
                listener_.onList();
        }
        return true;
    }

    bool end_array()
    {
        if (inList() && lessonDepth_ > 0)
            return lessonClose();
        listOpen_ = false;
        return rest_.end_array();
    }

    bool key(std::string& key)
    {
        if (inList())
            return true;
        if (rest_.depth() == 1)
            lastRootKeyIsLessons_ = key == "lessons";
        return rest_.key(key);
    }

    bool parse_error(std::size_t, const std::string&, const JsonValue::exception& error)
    {
        throw invalidJsonDocument(error);
    }

    LessonDocumentIndex take()
    {
        index_.rest = rest_.take();
        return std::move(index_);
    }

private:
    bool inList() const { return listOpen_; }

    bool lessonScalar()
    {
        if (lessonDepth_ == 0)
            addLesson(tokens_->tokenBegin());
        return true;
    }

    bool lessonOpen()
    {
        if (rest_.depth() + lessonDepth_ >= std::size_t(maxJsonNestingDepth))
            throw jsonNestingFailure();
        if (lessonDepth_++ == 0)
            lessonBegin_ = tokens_->tokenBegin();
        return true;
    }

    bool lessonClose()
    {
        if (--lessonDepth_ == 0)
            addLesson(lessonBegin_);
        return true;
    }

    void addLesson(std::size_t begin)
    {
        stop_.throwIfAsked();
        index_.lessons.push_back({begin, tokens_->tokenEnd()});
        if (listener_.onLesson)
            listener_.onLesson(index_.lessons.back());
    }

    const StopRequest& stop_;
    const LessonRangeListener& listener_;
    const JsonTokenizer* tokens_ = nullptr;
    ValueBuilder rest_;
    LessonDocumentIndex index_;
    bool lastRootKeyIsLessons_ = false;
    bool listOpen_ = false;
    std::size_t lessonDepth_ = 0;  // lists and objects open in the lesson being read
    std::size_t lessonBegin_ = 0;
};

}  // namespace

LessonDocumentIndex indexLessonDocument(const std::filesystem::path& path, const StopRequest& stop,
                                        const LessonRangeListener& listener)
{
    LessonDocumentIndexer indexer(stop, listener);
    readJsonEvents(path, indexer);
    return indexer.take();
}

JsonValue parseLessonText(std::string_view text)
{
    ValueBuilder builder;
    readJsonEvents(text, builder);
    return builder.take();
}

}  // namespace tavrinex
