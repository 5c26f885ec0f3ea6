/*
 * Builds the visible task list by copying template rows, one for each active entry of an active
 * quest that has text and a usable template. build() hides the templates, walks the quest log and
 * picks a template by the entry's location, then AddEntry() clones it beside the original.
 * `oneshot` is set once a row has been added and turns later Strating() calls into no-ops; a build
 * that added nothing leaves it clear, so the next call tries again. onStart() builds without
 * looking at it.
 */
#include "game/state/entry_active_map.h"

#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "game/state/quest_fields.h"

namespace game {

void EntryActiveMap::onStart() {
    build();
}

void EntryActiveMap::Strating() {
    if (!oneshot) build();
}

void EntryActiveMap::build() {
    // Switching a template off may run hooks; walk a copy.
    const auto templates = EntryTemplates;
    // This comes before the runtime check, so the templates are hidden even when no list can be
    // built.
    for (const auto& t : templates)
        if (t) t->setActive(false);

    auto* rt = services().get<dialogue::Runtime>();
    if (!rt) {
        engine::Log::error("EntryActiveMap on '{}': no dialogue runtime, the task list stays empty",
                           gameObject().name());
        return;
    }
    using dialogue::QuestState;
    dialogue::QuestLog& quests = rt->quests();
    for (const std::string& quest : quests.questsInState(QuestState::Active)) {
        const int count = quests.entryCount(quest);
        // Entries are numbered from 1: a count of 3 visits 1, 2 and 3.
        for (int n = 1; n <= count; ++n) {
            const std::string text = rt->questEntryText(quest, n);
            if (text.empty()) continue;
            // Both states are read after the text has been fetched, so a quest or entry that
            // stopped being active since the list was taken is left out.
            if (quests.entryState(quest, n) != QuestState::Active ||
                quests.state(quest) != QuestState::Active)
                continue;
            const int location = entryLocation(quests, quest, n);
            const size_t length = EntryTemplates.size();
            engine::Log::info("Quest: {0}, Entry: {1}, TemplateIndex: {2}, ArrayLength: {3}", quest,
                              n, location, length);
            // Locations count from 0: with three templates 0 to 2 pass, while -1 and 3 are logged
            // and skipped without ending the walk.
            if (location < 0 || static_cast<size_t>(location) >= length) {
                engine::Log::error(
                    "EntryActiveMap: Некорректный templateIndex={0} для Entry={1}, Quest={2}. "
                    "Проверь поле "
                    "'Location' в Lua.",
                    location, n, quest);
                continue;
            }
            engine::SceneObject* slot = EntryTemplates[static_cast<size_t>(location)].get();
            if (!slot) {
                engine::Log::warning(
                    "EntryActiveMap on '{}': template slot {} is empty; entry {} of quest '{}' is "
                    "left off the list",
                    gameObject().name(), location, n, quest);
                continue;
            }
            AddEntry(slot, text);
        }
    }
}

void EntryActiveMap::AddEntry(engine::SceneObject* templateObject, const std::string& entryText) {
    if (!templateObject) {
        engine::Log::warning("EntryActiveMap.AddEntry on '{}': no template given",
                             gameObject().name());
        return;
    }
    // The text may sit on the template itself or on one of its children (a row with a
    // background and a label); the template is switched off here, so look through inactive ones.
    if (!templateObject->getComponentInChildren<engine::Text>(true)) {
        engine::Log::error("Шаблонный объект не содержит компонента Text.");
        return;
    }
    auto* scenes = services().get<engine::SceneManager>();
    if (!scenes) {
        engine::Log::error("EntryActiveMap on '{}': no scene manager to copy '{}' with",
                           gameObject().name(), templateObject->name());
        return;
    }
    engine::Placement placement;
    // Sharing the template's parent makes the sibling index set below refer to the same row of
    // children.
    placement.parent = templateObject->parent();
    engine::SceneObject* copy = scenes->loader().instantiate(*templateObject, placement);
    if (!copy) return;
    // The label is looked up again in the copy, so the template keeps its own text. "Find the key"
    // is shown as "-Find the key".
    if (auto* text = copy->getComponentInChildren<engine::Text>(true)) text->text = "-" + entryText;
    // Switched on only once the text is in place, so the row does not appear with the template's
    // wording.
    copy->setActive(true);
    // Each copy goes directly after its template, ahead of earlier copies: adding A and then B to
    // one template gives template, B, A.
    copy->transform().setSiblingIndex(templateObject->transform().siblingIndex() + 1);
    oneshot = true;
}

}  // namespace game
