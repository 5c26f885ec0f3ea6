#include "engine/animation/animation_types.h"

#include "engine/animation/animation_controller.h"
#include "engine/animation/cutscene_player.h"
#include "engine/animation/sprite_library.h"

namespace engine {

namespace {

/// Adds a callable method to a registered type from a lambda taking the component and the
/// converted arguments (for members whose overloads or signatures the builder cannot take).
template <typename T, typename... Args, typename Fn>
void addMethod(ComponentRegistry& registry, const std::string& type, const std::string& name, Fn fn) {
    MethodInfo m;
    m.name = name;
    m.params = {valueKindOf<Args>()...};
    m.call = [fn](Component& target, std::span<const Value> args) {
        std::tuple<std::decay_t<Args>...> converted;
        [&]<size_t... I>(std::index_sequence<I...>) {
            (fromValue(args[I], std::get<I>(converted)), ...);
            fn(static_cast<T&>(target), std::get<I>(converted)...);
        }(std::index_sequence_for<Args...>{});
    };
    registry.mutableType(type).methods.push_back(std::move(m));
}

}  // namespace

void registerAnimationTypes(ComponentRegistry& registry) {
    using C = AnimationController;
    registry.add<C>("AnimationController");
    const std::string controller = "AnimationController";
    addMethod<C, std::string>(registry, controller, "Play", [](C& c, const std::string& s) { c.play(s); });
    addMethod<C, std::string>(registry, controller, "SetTrigger", [](C& c, const std::string& s) { c.setTrigger(s); });
    addMethod<C, std::string>(registry, controller, "ResetTrigger",
                              [](C& c, const std::string& s) { c.resetTrigger(s); });
    addMethod<C, std::string, bool>(registry, controller, "SetBool",
                                    [](C& c, const std::string& s, bool v) { c.setBool(s, v); });
    addMethod<C, std::string, float>(registry, controller, "SetFloat",
                                     [](C& c, const std::string& s, float v) { c.setFloat(s, v); });
    addMethod<C, std::string, int>(registry, controller, "SetInteger",
                                   [](C& c, const std::string& s, int v) { c.setInteger(s, v); });
    addMethod<C, float>(registry, controller, "SetSpeed", [](C& c, float v) { c.setSpeed(v); });

    registry.add<CutscenePlayer>("CutscenePlayer")
        .method("Play", &CutscenePlayer::play)
        .method("Pause", &CutscenePlayer::pause)
        .method("Stop", &CutscenePlayer::stop);

    registry.add<SpriteLibrary>("SpriteLibrary");
    registry.add<SpriteResolver>("SpriteResolver");
    addMethod<SpriteResolver, std::string, std::string>(
        registry, "SpriteResolver", "SetCategoryAndLabel",
        [](SpriteResolver& r, const std::string& c, const std::string& l) { r.setCategoryAndLabel(c, l); });
}

}  // namespace engine
