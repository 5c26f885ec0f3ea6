/*
 * Runs the job as a small state machine over an order, a hand that holds at most one item, a box
 * of counts per type and a carrying flag. StartNewOrder fills the order and draws it as rows;
 * PickItem and PutItemInBox move items through the hand into the box; TakeBox sets the flag that
 * PlaceBoxOnPallet requires before it compares box with order. The next box is measured against
 * the same lines until StartNewOrder runs again. An absent text, container or service costs its
 * part of the display or payment, and the rest of the job goes on.
 */
#include "game/minigames/warehouse/warehouse_job_manager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"

namespace game {

namespace {

constexpr const char* kMoneyVariable = "Pelk.Money";

/// A uniform int from lo to hi, both included, whichever way round they are given. The
/// engine's integer range leaves out its maximum, so it is asked for one more — or, at the
/// int maximum, for the range one lower, shifted back up.
int drawInclusive(engine::Random& random, int a, int b) {
    // Swapped bounds are put in order first: 3 and 1 give lo 1 and hi 3, and range(1, 4) then
    // yields 1, 2 or 3.
    const int lo = std::min(a, b), hi = std::max(a, b);
    if (hi < std::numeric_limits<int>::max()) return random.range(lo, hi + 1);
    // Here hi is the int maximum and hi + 1 would overflow. Drawing from lo - 1 up to hi - 1 and
    // adding 1 afterwards gives lo to hi without leaving int.
    if (lo > std::numeric_limits<int>::min()) return random.range(lo - 1, hi) + 1;
    return random.range(lo, hi);
}

}  // namespace

const char* WarehouseJobManager::fishName(FishType type) {
    switch (type) {
        case FishType::Mussels:
            return "Mussels";
        case FishType::Octopus:
            return "Octopus";
        case FishType::Tuna:
            return "Tuna";
        case FishType::Squid:
            return "Squid";
        case FishType::Shrimp:
            return "Shrimp";
    }
    // Reached just by a value outside the enumerators, such as a bad cast. With no default case in
    // the switch, a compiler can warn when a new type lacks its name.
    return "?";
}

dialogue::Runtime* WarehouseJobManager::runtime() {
    auto* r = services().get<dialogue::Runtime>();
    if (!r)
        noRuntime_.warn(fmt::format(
            "WarehouseJobManager on '{}': no dialogue runtime; alerts, display names and "
            "\"{}\" are left out",
            gameObject().name(), kMoneyVariable));
    return r;
}

std::string WarehouseJobManager::localText(const std::string& key) {
    dialogue::Runtime* r = runtime();
    return r ? r->text(key) : key;
}

void WarehouseJobManager::alert(const char* key, bool hideFirst) {
    dialogue::Runtime* r = runtime();
    if (!r) return;
    if (hideFirst) r->hideAlert();
    r->showAlert(r->text(key));
}

engine::SceneObject* WarehouseJobManager::invoiceContainer() {
    engine::SceneObject* container = invoiceParent.get();
    if (!container)
        noInvoiceParent_.warn(fmt::format(
            "WarehouseJobManager on '{}': no invoiceParent set; the invoice is not shown",
            gameObject().name()));
    return container;
}

void WarehouseJobManager::clearInvoice() {
    engine::SceneObject* container = invoiceContainer();
    if (!container) return;
    // Destroyed at the frame's end: the old rows stand beside the new ones until then.
    for (engine::Transform* child : container->transform().children())
        child->gameObject().destroy();
}

void WarehouseJobManager::addInvoiceRow(const std::string& rowText) {
    engine::SceneObject* container = invoiceParent.get();
    if (!container) return;  // warned by clearInvoice
    engine::SceneObject* rowTemplate = InvoiceList.get();
    if (!rowTemplate) {
        noInvoiceList_.warn(
            fmt::format("WarehouseJobManager on '{}': no InvoiceList set; the invoice has no rows",
                        gameObject().name()));
        return;
    }
    auto* scenes = services().get<engine::SceneManager>();
    if (!scenes) {
        noCopier_.warn(fmt::format(
            "WarehouseJobManager on '{}': no scene manager to copy '{}' with; the invoice "
            "has no rows",
            gameObject().name(), rowTemplate->name()));
        return;
    }
    engine::Placement placement;
    placement.parent = container;
    engine::SceneObject* row = scenes->loader().instantiate(*rowTemplate, placement);
    if (!row) {
        engine::Log::error("WarehouseJobManager on '{}': the invoice row '{}' could not be copied",
                           gameObject().name(), rowTemplate->name());
        return;
    }
    // The template may be kept hidden in the scene; its rows show.
    row->setActive(true);
    // A row without a text keeps the template's look.
    if (auto* text = row->getComponentInChildren<engine::Text>()) {
        text->text = rowText;
        text->setEnabled(true);
    }
}

void WarehouseJobManager::StartNewOrder() {
    currentOrder.clear();
    // Clearing comes before the rows are added below; the other way round, the new rows would be
    // children too and be destroyed with the old.
    clearInvoice();

    engine::Random& chance = random();
    // The defaults give 2 to 5 lines. A draw of 0 or less skips the loop and leaves an empty
    // order, against which a box scores 0.
    const int lines = drawInclusive(chance, minItemsPerOrder, maxItemsPerOrder);
    for (int i = 0; i < lines; ++i) {
        OrderLine line;
        // Draws 0 to 4 and casts straight to the enum, which holds while the enumerators run from
        // 0 without gaps and kFishTypeCount matches their number.
        line.type = static_cast<FishType>(drawInclusive(chance, 0, kFishTypeCount - 1));
        line.quantity = drawInclusive(chance, minQuantity, maxQuantity);
        currentOrder.push_back(line);
    }

    if (engine::SceneObject* container = invoiceContainer()) {
        if (engine::SceneObject* panel = container->parent())
            panel->setActive(true);
        else
            noInvoicePanel_.warn(fmt::format(
                "WarehouseJobManager on '{}': invoiceParent '{}' has no parent panel to show",
                gameObject().name(), container->name()));
    }

    engine::Log::info("New Order:");
    for (const OrderLine& line : currentOrder) {
        const char* name = fishName(line.type);
        engine::Log::info("- {} x {}", line.quantity, name);
        addInvoiceRow(fmt::format("- {} x {}", line.quantity, localText(name)));
    }
}

void WarehouseJobManager::PickItem(int itemIndex) {
    if (itemIndex < 1 || itemIndex > kFishTypeCount) {
        engine::Log::warning("Invalid item index.");
        return;
    }
    // Shelves count from 1 and the enum from 0: shelf 3 becomes 2, Tuna.
    const FishType item = static_cast<FishType>(itemIndex - 1);
    // An empty hand never equals an item, so this is true just for the held type. It has to come
    // before the check below, which would refuse the second pick because the hand is full.
    if (heldItem == item) {
        // Putting back works while carrying the box too.
        heldItem.reset();
        alert("You put the item back", true);
        engine::Log::info("Put back {}", fishName(item));
        return;
    }
    if (heldItem || isCarryingBox) {
        engine::Log::warning("You are already holding something.");
        return;
    }
    heldItem = item;
    alert("You picked up the item", true);
    engine::Log::info("Picked up {}", fishName(item));
}

void WarehouseJobManager::PutItemInBox() {
    if (!heldItem) {
        alert("You have nothing to put down", false);
        engine::Log::warning("You are not holding anything to place in the box.");
        return;
    }
    const FishType item = *heldItem;
    // operator[] starts a type not yet in the box at 0, so its first item logs a total of 1.
    const int count = ++boxContents[item];
    heldItem.reset();
    alert("You have put the item in the box", false);
    engine::Log::info("Placed {} in box. Total in box: {}", fishName(item), count);
}

void WarehouseJobManager::TakeBox() {
    isCarryingBox = true;
    engine::Log::info("Picked up box. Now go to pallet.");
}

void WarehouseJobManager::show(engine::Ref<engine::Text>& text, const char* field, WarnOnce& warned,
                               float amount) {
    if (engine::Text* t = text.get()) {
        t->text = engine::floatText(amount);
        return;
    }
    warned.warn(fmt::format("WarehouseJobManager on '{}': no {} text set; {} is not shown",
                            gameObject().name(), field, engine::floatText(amount)));
}

// With the default rates, an order of 3 Tuna and 2 Squid and a box of 1 Tuna and 4 Squid match 1 +
// 2 items for a pay of 30. The differences 2 + 2 make 4 errors and a penalty of 20, so the net is
// 10.
void WarehouseJobManager::PlaceBoxOnPallet() {
    if (!isCarryingBox) {
        engine::Log::warning("You are not carrying a box.");
        return;
    }
    // Lines of one type count together; 64 bits so absurd scene quantities cannot overflow.
    std::map<FishType, long long> needed;
    for (const OrderLine& line : currentOrder) needed[line.type] += line.quantity;

    // Types in the box that the order does not name neither pay nor count as errors.
    float pay = 0;
    long long errors = 0;
    for (const auto& [type, want] : needed) {
        // find leaves the box as it is; a type missing from it counts as 0, so its whole quantity
        // becomes errors.
        auto it = boxContents.find(type);
        const long long got = it == boxContents.end() ? 0 : it->second;
        pay += payPerItem * static_cast<float>(std::min(got, want));
        errors += std::llabs(got - want);
    }
    const float penalty = penaltyPerError * static_cast<float>(errors);
    show(Error, "Error", noError_, penalty);
    show(Earned, "Earned", noEarned_, pay);
    // Held at 0, so a bad box takes no money away; the Error text still shows the full penalty.
    const float total = std::max(pay - penalty, 0.0f);
    show(Total, "Total", noTotal_, total);

    engine::Log::info("Box placed. Pay: {} (errors: {})", engine::floatText(total), errors);
    // Announced before the hand, the box and the money change: a listener sees the old money.
    OnJobComplete.invoke(total);

    heldItem.reset();
    boxContents.clear();
    isCarryingBox = false;

    // Without a runtime the box has still been announced and emptied, but this method stores the
    // amount nowhere.
    if (dialogue::Runtime* r = runtime()) {
        auto& variables = r->variables();
        float money = static_cast<float>(variables.number(kMoneyVariable));
        money += total;
        variables.setNumber(kMoneyVariable, money);
    }
}

}  // namespace game
