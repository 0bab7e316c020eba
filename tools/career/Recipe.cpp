#include "tools/career/Recipe.h"

#include "game/Data/Constants.h"
#include "game/Data/FCar.h"

using namespace Korvex;

namespace Tools {
namespace {

// The body leaves a column for the weapons, one for the thrusters and a row for the wheels.
constexpr int Front = FCar::Columns - 2, MostColumns = FCar::Columns - 2, MostRows = FCar::Rows - 1;
constexpr int MostEngines = 1, MostThrusters = 2;

bool IsBox(const FSparePart& part) {
    return part.MyType == EType::ARMOR && part.ConnectsOnAllSides();
}
bool IsWedge(const FSparePart& part) {
    return part.MyType == EType::ARMOR && !part.ConnectsOnAllSides();
}
bool IsEngine(const FSparePart& part) {
    return part.MyType == EType::FORCE && part.ConnectsOnAllSides();
}
bool IsThruster(const FSparePart& part) {
    return part.MyType == EType::FORCE &&
           std::ranges::count(part.Stats, Korvex::Constants::PartsStats::Stat_Force, &Item::UID) > 0;
}
bool IsGun(const FSparePart& part) {
    return part.MyType == EType::WEAPON && part.HasSlotToConnect(ESide::BOTTOM);
}
auto Is(EType type) {
    return [type](const FSparePart& part) { return part.MyType == type; };
}

/// Removes the first few of a kind from the parts, and gives them.
Parts Take(Parts& parts, int most, const std::function<bool(const FSparePart&)>& kind) {
    Parts taken;
    for (auto part = parts.begin(); part != parts.end() && std::ssize(taken) < most;) {
        if (kind(**part)) {
            taken.push_back(*part);
            part = parts.erase(part);
        } else {
            ++part;
        }
    }
    return taken;
}

/// Longer than high, so that it stays on its wheels.
int RowsFor(int blocks) {
    int rows = 1;
    while (rows < MostRows && blocks > rows * std::min(rows + 3, MostColumns)) ++rows;
    return rows;
}

}  // namespace

std::vector<FSparePart> PlainCar(Parts owned) {
    std::ranges::sort(owned, std::greater(), [](const auto& part) { return std::pair(part->Rarity, part->Name()); });
    std::vector<FSparePart> car;
    const auto put = [&](const SparePartsConfig::Entry& part, Vec2Int cell, float rotation = 0) {
        car.push_back(*part);
        car.back().Slot = cell;
        car.back().Rotation = rotation;
    };

    // The body, filled row by row from the front. The best armour stands between the pilot and the enemy.
    const Parts engines = Take(owned, MostEngines, IsEngine);
    Parts blocks = Take(owned, MostColumns * MostRows - 1 - int(engines.size()), IsBox);
    blocks.insert(blocks.end(), engines.begin(), engines.end());
    const int count = int(blocks.size()) + 1;
    const int rows = RowsFor(count), columns = (count + rows - 1) / rows, back = Front - columns + 1;
    const Vec2Int seat{columns > 3 ? back + 1 : back, 1};

    std::vector<Vec2Int> cells;
    cells.reserve(count);
    for (int i = 0; i < count; ++i) cells.push_back({Front - i % columns, 1 + i / columns});
    const int roofBack = cells.back().x;
    std::erase(cells, seat);
    std::ranges::stable_sort(cells, {}, [&](Vec2Int cell) { return cell.x <= seat.x; });
    put(Take(owned, 1, Is(EType::PILOT)).at(0), seat);
    for (std::size_t i = 0; i < cells.size(); ++i) put(blocks[i], cells[i]);

    const Parts wheels = Take(owned, std::min(columns, 2 + (columns - 2) / 2), Is(EType::WHEEL));
    const std::array axles{Front, back, Front - 1, back + 1};
    for (std::size_t i = 0; i < wheels.size(); ++i) put(wheels[i], {axles[i], 0});

    // Blades low, where the enemy is, and guns above them. One more gun fits on the roof.
    Parts weapons = Take(owned, rows, Is(EType::WEAPON));
    std::ranges::stable_sort(weapons, {}, [](const auto& weapon) { return IsGun(*weapon); });
    for (int row = 0; row < std::ssize(weapons); ++row) put(weapons[row], {Front + 1, 1 + row});
    if (rows < MostRows) {
        const Parts gun = Take(owned, 1, IsGun), onTop = gun.empty() ? Take(owned, 1, IsWedge) : gun;
        for (const auto& part : onTop) put(part, {Front, rows + 1});
    }

    int row = 1;
    for (const auto& thruster : Take(owned, std::min(count / columns, MostThrusters), IsThruster)) {
        put(thruster, {back - 1, row++});
    }
    if (roofBack > back) {
        for (const auto& wedge : Take(owned, 1, IsWedge)) put(wedge, {roofBack - 1, rows}, 90);
    }
    return car;
}

}  // namespace Tools
