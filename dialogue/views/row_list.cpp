/*
 * Creates the rows of a list, from a template or a caller's function, and stacks them downward by
 * adjusting their anchored positions. The top edge of the first row is measured once and kept in
 * baseTop_, and each restack starts again from it. Rows are held by reference and looked up
 * through rows(), which leaves out those gone or about to be destroyed.
 */
#include "dialogue/views/row_list.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/rect_box.h"

namespace dialogue {

engine::SceneObject* RowList::add(const engine::Component& owner, engine::SceneObject* rowTemplate,
                                  engine::SceneObject& defaultParent, const MakeRow& makeDefault) {
    // An empty list takes its base afresh from the next row's own position.
    if (rows_.empty()) hasBase_ = false;
    engine::SceneObject* row = nullptr;
    if (rowTemplate) {
        auto* scenes = owner.services().get<engine::SceneManager>();
        if (!scenes) {
            engine::Log::error("{} on '{}': no scene manager to copy the row template '{}' with",
                               owner.typeName(), owner.gameObject().name(), rowTemplate->name());
            return nullptr;
        }
        engine::Placement placement;
        // The copy becomes a sibling of the template, so defaultParent plays no part here.
        placement.parent = rowTemplate->parent();
        row = scenes->loader().instantiate(*rowTemplate, placement);
        if (!row) {
            engine::Log::error("{} on '{}': the row template '{}' could not be copied",
                               owner.typeName(), owner.gameObject().name(), rowTemplate->name());
            return nullptr;
        }
        // The row is not in the list yet, hence the + 1: the third copy of "Quest" is named "Quest
        // 3".
        row->setName(rowTemplate->name() + " " + std::to_string(rows_.size() + 1));
        row->setActive(true);
    } else {
        row = &makeDefault(defaultParent);
    }
    rows_.emplace_back(row);
    restack();
    return row;
}

void RowList::clear() {
    for (auto& ref : rows_)
        if (engine::SceneObject* row = ref.get()) {
            // Destruction is completed later, so the row is deactivated to vanish at once.
            row->setActive(false);
            row->destroy();
        }
    rows_.clear();
    hasBase_ = false;
}

std::vector<engine::SceneObject*> RowList::rows() const {
    std::vector<engine::SceneObject*> out;
    for (auto& ref : rows_)
        if (engine::SceneObject* row = ref.get(); row && !row->destroyRequested())
            out.push_back(row);
    return out;
}

void RowList::fitNewest(float height) {
    std::vector<engine::SceneObject*> all = rows();
    float used = 0;
    bool full = false;
    // Walks from the newest row back. With heights 30, 50, 40 (oldest first) and a height of 100,
    // the 40 and 50 fit at 90, and the 30 would make 120, so it is hidden.
    for (size_t i = all.size(); i-- > 0;) {
        auto* box = all[i]->getComponent<engine::RectBox>();
        float h = box ? box->size().y : 0;
        if (!full && (i + 1 == all.size() || used + h <= height)) {
            all[i]->setActive(true);
            used += h;
        } else {
            // Once one row fails to fit, older ones stay hidden even if they are small enough,
            // which keeps the visible rows an unbroken run.
            full = true;
            all[i]->setActive(false);
        }
    }
    restack();
}

void RowList::restack() {
    std::vector<engine::SceneObject*> all = rows();
    if (all.empty()) return;
    // The first row's parent stands for that of all rows, so rows of one list should share a
    // parent.
    engine::SceneObject* parent = all.front()->parent();
    if (parent && parent->getComponent<engine::LayoutController>())
        return;  // the group places them
    float top = 0;
    bool first = true;
    for (engine::SceneObject* row : all) {
        // Hidden rows take no space, so after fitNewest the oldest visible row moves up to the
        // base.
        if (!row->activeSelf()) continue;
        auto* box = row->getComponent<engine::RectBox>();
        if (!box) continue;
        float h = box->size().y;
        // A row 40 high with pivot y 0.5 has its top edge 20 above the anchored point; with pivot
        // y 1 the two coincide.
        float above = (1 - box->pivot().y) * h;  // from the anchored point up to the top edge
        // Measured only once: later the first visible row may be one that was already moved down,
        // and its position would shift the whole list.
        if (!hasBase_) {
            baseTop_ = box->anchoredPosition().y + above;
            hasBase_ = true;
        }
        if (first) top = baseTop_;
        first = false;
        box->setAnchoredPosition({box->anchoredPosition().x, top - above});
        // Up is positive, so from a base of 0, rows of 40 and 60 get their tops at 0 and -40.
        top -= h;
    }
}

}  // namespace dialogue
