/*
 * Keeps the neighbour list, the joints and the subscriptions to the neighbours' destruction in
 * step. ToggleConnection handles all three, and both ClearConnections and the destroy handler go
 * through it. The joint that a neighbour made in return is left to that neighbour's own
 * connections.
 */
#include "game/Combat/SpareParts/SparePartConnections.h"

#include "game/Combat/SpareParts/SparePartBase.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

void SparePartConnections::ToggleConnection(SparePartBase* neighbor, bool bAdd) {
    if (!neighbor) return;
    const auto listed = std::find(Neighbors.begin(), Neighbors.end(), neighbor);
    if (bAdd) {
        if (listed != Neighbors.end()) return neighbor->LogError("Already has connection!");
        EstablishFixedJoint(*neighbor);
        Neighbors.emplace_back(neighbor);
    } else {
        if (listed == Neighbors.end()) return neighbor->LogError("Unable to remove Neighbor!");
        Neighbors.erase(listed);
        DemolishFixedJoint(*neighbor);
    }
    neighbor->EventOnPartDestroy.Toggle(bAdd, this, &SparePartConnections::Neihgbor_EventOnPartDestroy);
}

void SparePartConnections::ClearConnections() {
    // Walks a copy, because each removal erases from Neighbors and would upset a loop over it.
    for (SparePartBase* neighbor : std::vector(Neighbors)) ToggleConnection(neighbor, false);
    Neighbors.clear();
}

void SparePartConnections::EstablishFixedJoint(SparePartBase& part) {
    const ESide side = MyOwner.GetSparePartSideLocation(&part);
    // The two parts meet at facing sides: a neighbour on the LEFT offers its RIGHT body to the
    // owner's LEFT one.
    Body* other = part.GetBodyToConnect(KorvexStatics::Opposite(side));
    Body* own = MyOwner.GetBodyToConnect(side);
    if (!other || !own) return;

    auto& joint = own->Owner().Add<FixedJoint>();
    joint.ConnectedBody = other;
    joint.DampingRatio = 1;
    if (!ActiveJoints.emplace(&part, joint).second) MyOwner.LogError("Something went wrong here!");
}

void SparePartConnections::DemolishFixedJoint(SparePartBase& part) {
    // Extracting takes the entry out of the map but keeps its joint reference for the lines below.
    // An unlisted part gives an empty node.
    const auto entry = ActiveJoints.extract(&part);
    if (!entry) return MyOwner.LogError("Something went wrong here!");
    // The reference may be empty if the joint has already gone.
    if (FixedJoint* joint = entry.mapped()) {
        joint->SetEnabled(false);  // at once: the frame may have more physics steps to come
        joint->Remove();
    }
}

void SparePartConnections::Neihgbor_EventOnPartDestroy(SparePartBase& part) {
    // A dying pilot explodes its car, which clears the connections before the neighbours hear of the death.
    if (std::find(Neighbors.begin(), Neighbors.end(), &part) != Neighbors.end()) ToggleConnection(&part, false);
}

}  // namespace Korvex
