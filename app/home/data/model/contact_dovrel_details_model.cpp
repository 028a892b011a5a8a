/*
 * Decodes one support-request object inside decodeWithErrorPrefix, so any failure carries the
 * shared prefix. Missing or null texts become empty, a missing id becomes 0, and members the model
 * does not keep are still type-checked.
 */
#include "home/data/model/contact_dovrel_details_model.h"

#include "home/data/model/json_fields.h"

namespace tavrinex {

ContactDovrelDetailsModel ContactDovrelDetailsModel::fromJson(const JsonValue& request)
{
    return decodeWithErrorPrefix(QStringLiteral("Exception occur in lesson_model in parsing json "), [&] {
        const JsonFields fields(request);
        // Maps a missing or null text to an empty string; a value of the wrong kind still throws.
        const auto text = [&](std::string_view key) { return fields.text(key).value_or(QString()); };
        ContactDovrelDetailsModel model;
        model.id = fields.integer("id").value_or(0);
        model.title = text("title");
        model.description = text("description");
        model.status = text("status");
        // Read and discarded so that a wrong kind here fails decoding just as it would for a kept
        // member; the same holds for the reads below.
        fields.text("rejection_reason");
        fields.integer("student_id");
        fields.integer("created_by_id");
        // A missing or null created_at falls back to this fixed text, which is then parsed like
        // any other.
        model.createdAt = parseIsoDateTime(fields.text("created_at").value_or(QStringLiteral("0000-00-00T00:00:00.000Z")));
        fields.text("updated_at");
        model.uniqueId = text("unique_id");
        model.lessonName = text("lesson_name");
        model.languageCode = text("language_code");
        model.resolveComment = text("resolve_comment");
        return model;
    });
}

}  // namespace tavrinex
