/*
 * Maps each parameter type to its text through a switch, with "?" for a value outside the enum.
 */
#include "engine/animation/parameter.h"

namespace engine {

const char* parameterTypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace engine
