/*
 * Turns a failed server call's optional message and its error code, 400 unless set, into an
 * ordered JSON object.
 */
#include "core/util/http/api_response.h"

namespace tavrinex {

nlohmann::ordered_json APIFailedResponse::toJson() const
{
    nlohmann::ordered_json json;
    json["errorMessage"] = errorMessage ? nlohmann::ordered_json(errorMessage->toStdString()) : nlohmann::ordered_json();
    json["errorCode"] = errorCode;
    return json;
}

}  // namespace tavrinex
