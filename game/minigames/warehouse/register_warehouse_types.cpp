/*
 * Makes the warehouse job reachable by name, pairing strings with member pointers in one registry
 * entry.
 */
#include "game/minigames/warehouse/register_warehouse_types.h"

#include "engine/core/component_registry.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/text.h"
#include "game/minigames/warehouse/warehouse_job_manager.h"

namespace game {

void registerWarehouseTypes(engine::ComponentRegistry& registry) {
    using W = WarehouseJobManager;
    // The order, the held item, the box contents and the carrying flag are private and have no
    // entry here, so a job begins with the header's defaults for them: no lines, an empty hand, an
    // empty box, not carried.
    registry.add<W>("WarehouseJobManager")
        .field("minItemsPerOrder", &W::minItemsPerOrder)
        .field("maxItemsPerOrder", &W::maxItemsPerOrder)
        .field("minQuantity", &W::minQuantity)
        .field("maxQuantity", &W::maxQuantity)
        .field("Earned", &W::Earned)
        .field("Error", &W::Error)
        .field("Total", &W::Total)
        .field("InvoiceList", &W::InvoiceList)
        .field("invoiceParent", &W::invoiceParent)
        .field("payPerItem", &W::payPerItem)
        .field("penaltyPerError", &W::penaltyPerError)
        .field("OnJobComplete", &W::OnJobComplete)
        .method("StartNewOrder", &W::StartNewOrder)
        .method("PickItem", &W::PickItem)
        .method("PutItemInBox", &W::PutItemInBox)
        .method("TakeBox", &W::TakeBox)
        .method("PlaceBoxOnPallet", &W::PlaceBoxOnPallet);
}

}  // namespace game
