#include "core/database/encoded_sql_values.h"

#include <QStringConverter>

#include <algorithm>
#include <string>

namespace tavrinex {
namespace {

// As QString::toUtf8 writes it: the encoder would write a lone surrogate as U+FFFD, toUtf8 as
// "?", which the stored texts keep.
char* appendUtf8(QStringEncoder& encoder, char* out, const QString& text)
{
    if (std::none_of(text.cbegin(), text.cend(), [](QChar unit) { return unit.isSurrogate(); }))
        return encoder.appendToBuffer(out, text);
    const QByteArray utf8 = text.toUtf8();
    return std::copy(utf8.cbegin(), utf8.cend(), out);
}

}  // namespace

EncodedSqlValues::EncodedSqlValues(const SqlValues& values)
{
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    std::size_t space = 0;
    for (const SqlValue& value : values)
        if (const auto* text = std::get_if<QString>(&value))
            space += std::size_t(utf8.requiredSpace(text->size()));
    // Encoded into room for the longest form, then kept at the size it took: a prepared lesson's
    // rows wait in memory by the thousand. The thread keeps the room for ordinary rows only.
    constexpr std::size_t keptRoom = 64 * 1024;
    thread_local std::string threadRoom;
    std::string largeRoom;
    std::string& room = space <= keptRoom ? threadRoom : largeRoom;
    if (room.size() < space)
        room.resize(space);
    char* const start = room.data();
    char* end = start;
    values_.reserve(values.size());
    for (const SqlValue& value : values) {
        if (const auto* integer = std::get_if<qint64>(&value)) {
            values_.emplace_back(*integer);
        } else if (const auto* real = std::get_if<double>(&value)) {
            values_.emplace_back(*real);
        } else if (const auto* text = std::get_if<QString>(&value)) {
            const std::size_t begin = std::size_t(end - start);
            end = appendUtf8(utf8, end, *text);
            values_.emplace_back(Text{begin, std::size_t(end - start) - begin});
        } else {
            values_.emplace_back(std::monostate{});
        }
    }
    texts_.assign(start, end);
}

EncodedSqlValues EncodedSqlValues::joined(std::span<const EncodedSqlValues* const> parts)
{
    EncodedSqlValues all;
    std::size_t values = 0;
    std::size_t texts = 0;
    for (const EncodedSqlValues* part : parts) {
        values += part->values_.size();
        texts += part->texts_.size();
    }
    all.values_.reserve(values);
    all.texts_.reserve(texts);
    for (const EncodedSqlValues* part : parts) {
        const std::size_t shift = all.texts_.size();
        for (Value value : part->values_) {
            if (auto* text = std::get_if<Text>(&value))
                text->begin += shift;
            all.values_.push_back(value);
        }
        all.texts_ += part->texts_;
    }
    return all;
}

}  // namespace tavrinex
