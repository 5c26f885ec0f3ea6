// WarehouseJobManager: the fish warehouse job — deals a random order onto the invoice, lets the
// hero pick items one at a time into a box, and scores, shows and pays each box placed on the
// pallet into "Pelk.Money".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/player/warn_once.h"

namespace dialogue {
class Runtime;
}  // namespace dialogue

namespace engine {
class Text;
}  // namespace engine

namespace game {

class WarehouseJobManager : public engine::Component {
public:
    /// The five kinds of fish; each member's name is also the key of its display name.
    enum class FishType { Mussels = 0, Octopus = 1, Tuna = 2, Squid = 3, Shrimp = 4 };
    static constexpr int kFishTypeCount = 5;

    /// One line of an order; an order may hold several lines of the same type.
    struct OrderLine {
        FishType type = FishType::Mussels;
        int quantity = 0;
        bool operator==(const OrderLine&) const = default;
    };

    /// Fewest and most lines of an order, both inclusive.
    int minItemsPerOrder = 2;
    int maxItemsPerOrder = 5;
    /// Smallest and largest quantity of a line, both inclusive.
    int minQuantity = 1;
    int maxQuantity = 3;
    /// Show the gross pay, the penalty and the net pay of the last box.
    engine::Ref<engine::Text> Earned;
    engine::Ref<engine::Text> Error;
    engine::Ref<engine::Text> Total;
    /// Template of one invoice row (holds a Text).
    engine::Ref<engine::SceneObject> InvoiceList;
    /// Container of the invoice rows; its parent is the invoice panel.
    engine::Ref<engine::SceneObject> invoiceParent;
    /// Pay for each matched item.
    float payPerItem = 10;
    /// Deduction for each item too many or too few.
    float penaltyPerError = 5;
    /// Invoked with the net pay of each placed box.
    engine::Event<float> OnJobComplete;

    /// Replaces the order and the invoice; the hand, the box and carrying stay as they are.
    void StartNewOrder();
    /// Shelf 1 to 5 (Mussels, Octopus, Tuna, Squid, Shrimp): takes that item in hand, or puts it
    /// back when it is the one held.
    void PickItem(int itemIndex);
    /// Puts the held item into the box, carried or not.
    void PutItemInBox();
    /// The hero takes the box.
    void TakeBox();
    /// Scores the carried box against the order, shows and announces the amounts, empties hand
    /// and box, and pays the net amount into "Pelk.Money". The order stays.
    void PlaceBoxOnPallet();

    /// The member name of a type ("Tuna"): the log's name and the display name's key.
    static const char* fishName(FishType type);

    const std::vector<OrderLine>& order() const { return currentOrder; }
    std::optional<FishType> held() const { return heldItem; }
    const std::map<FishType, int>& box() const { return boxContents; }
    bool carryingBox() const { return isCarryingBox; }

private:
    /// The runtime for texts, alerts and money, or null with a warning once.
    dialogue::Runtime* runtime();
    /// The localised text of `key` (the key itself without a runtime).
    std::string localText(const std::string& key);
    /// Hides the alert line (when asked) and shows the localised text of `key` on it.
    void alert(const char* key, bool hideFirst);
    /// Writes one amount into a result text; a missing text is a warning once.
    void show(engine::Ref<engine::Text>& text, const char* field, WarnOnce& warned, float amount);
    /// Destroys the old rows and makes one per order line under invoiceParent.
    void clearInvoice();
    void addInvoiceRow(const std::string& rowText);
    /// The invoice container and its panel, or null with a warning once.
    engine::SceneObject* invoiceContainer();

    std::vector<OrderLine> currentOrder;
    std::optional<FishType> heldItem;
    std::map<FishType, int> boxContents;
    bool isCarryingBox = false;

    WarnOnce noRuntime_, noEarned_, noError_, noTotal_, noInvoiceList_, noInvoiceParent_,
        noInvoicePanel_, noCopier_;
};

}  // namespace game
