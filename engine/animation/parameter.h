// Animation parameters: their types, their stable name hash and the record an asset lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

/// "float", "int", "bool" or "trigger" (the asset format's spelling).
const char* parameterTypeName(ParameterType type);

/// Stable 32-bit hash of a parameter or state name (FNV-1a over its UTF-8 bytes); the same
/// text gives the same number in every run and on every machine.
constexpr int animationHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

/// One parameter of a controller asset, with its default value.
struct ParameterInfo {
    std::string name;
    int hash = 0;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace engine
