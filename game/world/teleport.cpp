/*
 * Turns text such as "3,-1.5" into a point and places the component's own object there. Parsing is
 * finished before the transform is touched, so text that fails leaves the object in place and
 * produces a warning with the reason. After a successful parse the text is split a second time, to
 * log the raw parts beside the numbers.
 */
#include "game/world/teleport.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/scene_object.h"

namespace game {

namespace {

/// The parts before the first comma and between the first and the second; nothing without a
/// comma.
std::optional<std::pair<std::string_view, std::string_view>> firstTwoParts(std::string_view text) {
    const size_t first = text.find(',');
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(first + 1);
    // Both parts are views into the caller's text and must not outlive it. "1,2,3" gives "1" and
    // "2"; "1," gives "1" and an empty second part.
    return std::pair{text.substr(0, first), rest.substr(0, rest.find(','))};
}

std::optional<float> finiteNumber(std::string_view part) {
    auto value = engine::parseDecimal(part);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    const float f = static_cast<float>(*value);
    if (!std::isfinite(f)) return std::nullopt;  // beyond a float's range
    return f;
}

}  // namespace

std::optional<engine::Vec2> Teleport::parsePoint(std::string_view xiy, std::string* error) {
    auto parts = firstTwoParts(xiy);
    if (!parts) {
        if (error) *error = "no comma between x and y";
        return std::nullopt;
    }
    auto x = finiteNumber(parts->first);
    auto y = finiteNumber(parts->second);
    // Both parts are parsed before either is judged; if both are bad, the error quotes the x part.
    if (!x || !y) {
        if (error)
            *error = "'" + std::string(!x ? parts->first : parts->second) +
                     "' is not a finite decimal number";
        return std::nullopt;
    }
    return engine::Vec2{*x, *y};
}

void Teleport::TeleportXiYCherezZapatuyu(std::string xiy) {
    std::string error;
    auto point = parsePoint(xiy, &error);
    if (!point) {
        engine::Log::warning("Teleport on '{}': cannot read a point from \"{}\": {}; nothing moves",
                             gameObject().name(), xiy, error);
        return;
    }
    // The parse succeeded, so a comma exists and `parts` holds a value.
    auto parts = firstTwoParts(xiy);
    engine::Log::info("Teleport on '{}': x \"{}\", y \"{}\"", gameObject().name(), parts->first,
                      parts->second);
    engine::Log::info("Teleport on '{}': moving to {}, {}", gameObject().name(),
                      engine::floatText(point->x), engine::floatText(point->y));
    transform().setPosition({point->x, point->y, 0});
}

}  // namespace game
