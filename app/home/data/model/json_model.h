#pragma once

#include "core/util/http/json_document.h"

// Declares a JSON model: a class that extends a domain record with the static step that decodes
// it, `static Model fromJson(const JsonValue&)`, and names that record as `Model::Entity`.
#define TAVRINEX_JSON_MODEL(Model, BaseEntity)                  \
    class Model : public BaseEntity {                           \
    public:                                                     \
        using Entity = BaseEntity;                              \
        static Model fromJson(const ::tavrinex::JsonValue& json); \
    }
