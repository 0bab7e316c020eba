#pragma once

#include <map>
#include <vector>

#include "engine/Physics/Joint.h"
#include "game/Prelude.h"

namespace Korvex {

class SparePartBase;

/// A part's neighbours, and the fixed joint that it has made to each. Every neighbour makes its own joint back.
class SparePartConnections : public Tracked {
public:
    std::vector<Ref<SparePartBase>> Neighbors;
    std::map<const SparePartBase*, Ref<FixedJoint>> ActiveJoints;
    SparePartBase& MyOwner;

    explicit SparePartConnections(SparePartBase& owner) : MyOwner(owner) {}

    /// Joins a neighbour until either part is destroyed, or lets go of it.
    void ToggleConnection(SparePartBase* neighbor, bool bAdd);
    void ClearConnections();

private:
    void EstablishFixedJoint(SparePartBase& part);
    void DemolishFixedJoint(SparePartBase& part);
    void Neihgbor_EventOnPartDestroy(SparePartBase& part);
};

}  // namespace Korvex
