#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <any>
#include <optional>
#include <variant>

namespace tavrinex {

// A call's result: the decoded answer, one member of it, a model or a list of models, as the
// call states.
struct ApiSuccessResponse {
    std::any response;

    template <typename T>
    const T* as() const
    {
        return std::any_cast<T>(&response);
    }
};

struct APIFailedResponse {
    std::optional<QString> errorMessage;
    int errorCode = 400;

    // {"errorMessage": ..., "errorCode": ...} in this order; an absent message is null.
    nlohmann::ordered_json toJson() const;
    bool operator==(const APIFailedResponse&) const = default;
};

// The result of a server call: one of the two kinds.
class APIResponse {
public:
    APIResponse(ApiSuccessResponse success) : kind_(std::move(success)) {}  // NOLINT: implicit on purpose
    APIResponse(APIFailedResponse failure) : kind_(std::move(failure)) {}   // NOLINT: implicit on purpose

    const ApiSuccessResponse* success() const { return std::get_if<ApiSuccessResponse>(&kind_); }
    const APIFailedResponse* failure() const { return std::get_if<APIFailedResponse>(&kind_); }

private:
    std::variant<ApiSuccessResponse, APIFailedResponse> kind_;
};

}  // namespace tavrinex
