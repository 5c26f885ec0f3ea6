/*
 * Turns the flag list into compact JSON text and back. The writer assembles the text by hand,
 * while the reader takes a parsed document and checks its shape step by step, stopping at the
 * first mismatch. A result starts as NoList and becomes List only after the whole array has
 * passed, so callers need to look at `kind` before using the list. Failures go through
 * unreadable(), which returns the reason with an empty list, so flags read before the bad one are
 * dropped.
 */
#include "game/shared/variable_list_json.h"

#include <fmt/format.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include "engine/core/json_text.h"

namespace game {

namespace {

/// Appends `s` as a JSON string: quotes, backslashes and control characters escaped, every
/// other byte (UTF-8 included) as it stands.
void appendJsonString(std::string& out, std::string_view s) {
    out.push_back('"');
    for (char ch : s) {
        // Where char is signed, a UTF-8 byte such as 0xD0 would be negative and pass the `c <
        // 0x20` test below; as unsigned it is 208 and is copied unchanged.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out.push_back(ch);
                }
        }
    }
    out.push_back('"');
}

StoredVariables unreadable(std::string error) {
    StoredVariables r;
    r.kind = StoredVariables::Kind::Unreadable;
    r.error = std::move(error);
    return r;
}

}  // namespace

std::string variableListToJson(const std::vector<GlobalVariablePtr>& variables) {
    std::string out;
    // Only an estimate to save reallocations; longer names still fit because the string grows.
    out.reserve(16 + variables.size() * 72);
    out += "{\"variables\":[";
    bool first = true;
    for (const auto& v : variables) {
        // Null records are skipped before `first` is touched, so a null at the head of the list
        // leaves no stray comma.
        if (!v) continue;
        if (!first) out.push_back(',');
        first = false;
        out += "{\"variableName\":";
        appendJsonString(out, v->variableName);
        out += v->defaultValue ? ",\"defaultValue\":true" : ",\"defaultValue\":false";
        out += v->currentValue ? ",\"currentValue\":true}" : ",\"currentValue\":false}";
    }
    out += "]}";
    return out;
}

StoredVariables variableListFromJson(std::string_view text) {
    using nlohmann::json;
    engine::JsonFault fault;
    auto parsed = engine::parseJson(text, fault);
    // A bad stored text is reported as a value, never thrown further.
    if (!parsed)
        return unreadable(fault.byte ? fmt::format("not valid JSON at byte {}", fault.byte)
                                     : "not valid JSON: " + fault.reason);
    json& doc = *parsed;
    StoredVariables result;
    if (doc.is_null()) return result;
    if (!doc.is_object())
        return unreadable(fmt::format("expected an object, found {}", doc.type_name()));
    auto it = doc.find("variables");
    if (it == doc.end() || it->is_null()) return result;
    if (!it->is_array())
        return unreadable(fmt::format("\"variables\" is {}, not a list", it->type_name()));
    result.list.variables.reserve(it->size());
    // The index named in the error texts counts from 0, so the second flag is variables[1].
    for (size_t i = 0; i < it->size(); ++i) {
        const json& item = (*it)[i];
        if (!item.is_object())
            return unreadable(
                fmt::format("variables[{}] is {}, not an object", i, item.type_name()));
        auto name = item.find("variableName");
        auto def = item.find("defaultValue");
        auto cur = item.find("currentValue");
        if (name == item.end() || !name->is_string())
            return unreadable(
                fmt::format("variables[{}].variableName is missing or not a string", i));
        if (def == item.end() || !def->is_boolean())
            return unreadable(
                fmt::format("variables[{}].defaultValue is missing or not a bool", i));
        if (cur == item.end() || !cur->is_boolean())
            return unreadable(
                fmt::format("variables[{}].currentValue is missing or not a bool", i));
        // The constructor sets the current value to the default, so the stored current value has
        // to be assigned afterwards. Repeated names are not merged: each object in the array gives
        // its own record.
        auto flag = std::make_shared<GlobalVariable>(name->get<std::string>(), def->get<bool>());
        flag->currentValue = cur->get<bool>();
        result.list.variables.push_back(std::move(flag));
    }
    // An empty array gets here too: {"variables":[]} gives List with no flags, while {} has
    // already returned as NoList.
    result.kind = StoredVariables::Kind::List;
    return result;
}

}  // namespace game
