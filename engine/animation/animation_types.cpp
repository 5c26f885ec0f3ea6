/*
 * Makes the animation components known to the registry, so that scene data can fill their fields
 * and their methods can be called by name. Each component is added first and extended afterwards:
 * plain members and functions without arguments go through the builder, state that needs a setter
 * goes through addAccessorField, and calls with arguments go through addMethod. Both helpers look
 * the type up by its string name, so the add call has to come before them and the name has to
 * match.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation_controller.h"
#include "engine/animation/cutscene_player.h"
#include "engine/animation/sprite_library.h"
#include "engine/scene/field_codecs.h"

namespace engine {

// Pairs two update modes with their text names; a mode missing from this table has no name to be
// read or written by.
template <>
struct EnumNames<AnimationUpdateMode> {
    static constexpr std::pair<const char*, AnimationUpdateMode> names[] = {
        {"Normal", AnimationUpdateMode::Normal},
        {"UnscaledTime", AnimationUpdateMode::UnscaledTime}};
};

namespace {

/// Adds a callable method to a registered type from a lambda taking the component and the
/// converted arguments (for members whose overloads the builder cannot take).
template <typename T, typename... Args, typename Fn>
void addMethod(ComponentRegistry& registry, const std::string& type, const std::string& name,
               Fn fn) {
    // Callers spell out T and the argument types and let Fn be deduced, since a lambda's type
    // cannot be written out. The listed types are the ones a call's arguments are converted to, so
    // they have to agree with the lambda's parameters.
    registry.mutableType(type).methods.push_back(makeMethodFrom<T, Args...>(name, std::move(fn)));
}

/// Adds a scene-data field read and written through accessors rather than a member.
template <typename T, typename V, typename Get, typename Set>
void addAccessorField(ComponentRegistry& registry, const std::string& type, const std::string& name,
                      Get get, Set set) {
    FieldInfo f;
    f.name = name;
    // Decodes into a local first and calls the setter only when the codec reports no error, so a
    // bad value leaves the component as it was and the message goes back to the caller. The
    // static_cast is unchecked: T has to be the class registered under `type`.
    f.read = [set](Component& c, const nlohmann::json& j, FieldReader& r) {
        V value{};
        std::string error = FieldCodec<V>::read(value, j, r);
        if (error.empty()) set(static_cast<T&>(c), std::move(value));
        return error;
    };
    f.write = [get](const Component& c, FieldWriter& w) {
        return FieldCodec<V>::write(get(static_cast<const T&>(c)), w);
    };
    registry.mutableType(type).fields.push_back(std::move(f));
}

}  // namespace

void registerAnimationTypes(ComponentRegistry& registry) {
    using C = AnimationController;
    const std::string controller = "AnimationController";
    registry.add<C>(controller);
    // The const_pointer_cast gives getter and setter the same value type, as one FieldCodec type
    // serves both directions.
    addAccessorField<C, std::shared_ptr<ControllerAsset>>(
        registry, controller, "controller",
        [](const C& c) { return std::const_pointer_cast<ControllerAsset>(c.asset()); },
        [](C& c, std::shared_ptr<ControllerAsset> a) { c.setAsset(std::move(a)); });
    addAccessorField<C, float>(
        registry, controller, "speed", [](const C& c) { return c.speed(); },
        [](C& c, float v) { c.setSpeed(v); });
    addAccessorField<C, AnimationUpdateMode>(
        registry, controller, "updateMode", [](const C& c) { return c.updateMode(); },
        [](C& c, AnimationUpdateMode m) { c.setUpdateMode(m); });
    addMethod<C, std::string>(registry, controller, "Play",
                              [](C& c, const std::string& s) { c.play(s); });
    addMethod<C, std::string>(registry, controller, "SetTrigger",
                              [](C& c, const std::string& s) { c.setTrigger(s); });
    addMethod<C, std::string>(registry, controller, "ResetTrigger",
                              [](C& c, const std::string& s) { c.resetTrigger(s); });
    addMethod<C, std::string, bool>(registry, controller, "SetBool",
                                    [](C& c, const std::string& s, bool v) { c.setBool(s, v); });
    addMethod<C, std::string, float>(registry, controller, "SetFloat",
                                     [](C& c, const std::string& s, float v) { c.setFloat(s, v); });
    addMethod<C, std::string, int>(registry, controller, "SetInteger",
                                   [](C& c, const std::string& s, int v) { c.setInteger(s, v); });
    addMethod<C, float>(registry, controller, "SetSpeed", [](C& c, float v) { c.setSpeed(v); });

    using P = CutscenePlayer;
    registry.add<P>("CutscenePlayer")
        .field("playOnStart", &P::playOnStart)
        .field("updateMode", &P::updateMode)
        .field("finished", &P::finished)
        .method("Play", &P::play)
        .method("Pause", &P::pause)
        .method("Stop", &P::stop);
    addAccessorField<P, std::shared_ptr<TimelineAsset>>(
        registry, "CutscenePlayer", "timeline",
        [](const P& p) { return std::const_pointer_cast<TimelineAsset>(p.timeline()); },
        [](P& p, std::shared_ptr<TimelineAsset> t) { p.setTimeline(std::move(t)); });

    registry.add<SpriteLibrary>("SpriteLibrary");
    addAccessorField<SpriteLibrary, std::shared_ptr<SpriteLibraryAsset>>(
        registry, "SpriteLibrary", "library",
        [](const SpriteLibrary& l) {
            return std::const_pointer_cast<SpriteLibraryAsset>(l.asset());
        },
        [](SpriteLibrary& l, std::shared_ptr<SpriteLibraryAsset> a) { l.setAsset(std::move(a)); });

    using R = SpriteResolver;
    registry.add<R>("SpriteResolver");
    // Category and label are set as a pair, so each field passes on the current other half.
    // Loading "Body" and then "Red" into a resolver holding "Head" and "Blue" sets Body/Blue first
    // and Body/Red second.
    addAccessorField<R, std::string>(
        registry, "SpriteResolver", "category", [](const R& r) { return r.category(); },
        [](R& r, std::string c) { r.setCategoryAndLabel(std::move(c), r.label()); });
    addAccessorField<R, std::string>(
        registry, "SpriteResolver", "label", [](const R& r) { return r.label(); },
        [](R& r, std::string l) { r.setCategoryAndLabel(r.category(), std::move(l)); });
    // Changes both halves in one call, without the mixed pair that two separate field writes pass
    // through.
    addMethod<R, std::string, std::string>(
        registry, "SpriteResolver", "SetCategoryAndLabel",
        [](R& r, const std::string& c, const std::string& l) { r.setCategoryAndLabel(c, l); });
}

}  // namespace engine
