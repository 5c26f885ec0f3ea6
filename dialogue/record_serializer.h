// The one serializer of plain records: a record with an engine::RecordSchema to JSON text and
// back. Saved-state components keep their data with it, and the saved game itself is written
// with it. It reads data only: nothing in a text is ever run.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_text.h"
#include "engine/scene/field_codecs.h"

namespace dialogue {

/// The record as a JSON value (members in schema order).
template <typename T>
nlohmann::json recordToJson(const T& record) {
    engine::FieldWriter writer;
    return engine::FieldCodec<T>::write(record, writer);
}

/// The record as compact JSON text.
template <typename T>
std::string recordToText(const T& record) {
    return recordToJson(record).dump();
}

/// Reads a record from a JSON value; members missing keep their defaults, unknown members and
/// wrong types are errors. Object references inside plain records read as absent.
template <typename T>
std::optional<T> recordFromJson(const nlohmann::json& json, std::string* error = nullptr,
                                const std::string& source = "record") {
    engine::FieldReader reader(source, nullptr, nullptr);
    T record{};
    std::string err = engine::FieldCodec<T>::read(record, json, reader);
    if (!err.empty()) {
        if (error) *error = source + ": " + err;
        return std::nullopt;
    }
    return record;
}

/// Reads a record from JSON text; nothing (with `error` filled when given) for empty text, text
/// that is not JSON, or JSON that does not fit the record.
template <typename T>
std::optional<T> recordFromText(std::string_view text, std::string* error = nullptr,
                                const std::string& source = "record") {
    engine::JsonFault fault;
    auto json = engine::parseJson(text, fault);
    if (!json) {
        if (error) *error = source + ": not valid JSON " + fault.describe();
        return std::nullopt;
    }
    return recordFromJson<T>(*json, error, source);
}

}  // namespace dialogue
