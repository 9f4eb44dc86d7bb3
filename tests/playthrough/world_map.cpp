/*
 * Reads one world from the game's .map and .obk files into a tile grid and an object list, and
 * finds routes over that grid. findRoute runs Dijkstra's search over the four neighbours of each
 * walkable cell and adds the caller's surcharge for each cell it enters. arrowKey turns one step
 * of a route into the key that makes it.
 */
#include "playthrough/world_map.h"

#include <QFile>
#include <QStringList>
#include <queue>
#include <stdexcept>

namespace play {

namespace {

// Splits only on CR LF and drops trailing blank lines, so a final line break adds no line; throws
// when the file cannot be opened.
QStringList lines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    QStringList all = QString::fromLatin1(f.readAll()).split("\r\n");
    while (!all.isEmpty() && all.last().trimmed().isEmpty()) all.removeLast();
    return all;
}

}  // namespace

WorldMap WorldMap::load(const QString& gameDir, int world) {
    WorldMap map;
    map.world = world;
    const QString base = gameDir + "/Maps/Svet" + QString::number(world);
    const QStringList tiles = lines(base + ".map");
    if (tiles.size() != kCells) throw std::runtime_error("a map of the wrong size: " + base.toStdString());
    for (int i = 0; i < kCells; ++i) map.tile[i] = tiles[i].trimmed().toInt() + 1;
    const QStringList objects = lines(base + ".obk");
    // The first line is skipped; each later triple of lines is left, top and code, and the
    // triple's position from 0 becomes the index. Left 960 and top 480 give cell 1 * 16 + 2 = 18.
    for (int i = 1, index = 0; i + 2 < objects.size(); i += 3, ++index)
        map.objects.push_back(
            {index, cellAt(objects[i].trimmed().toInt(), objects[i + 1].trimmed().toInt()), objects[i + 2].trimmed().toInt()});
    return map;
}

bool WorldMap::walkable(int cell) const {
    static const std::array<int, 17> passable{1, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 23, 24, 25, 26, 27};
    return std::find(passable.begin(), passable.end(), tile[cell]) != passable.end();
}

const MapObject* WorldMap::object(int index) const {
    for (const MapObject& o : objects)
        if (o.index == index) return &o;
    return nullptr;
}

Route findRoute(const WorldMap& map, int from, int to, const CellCosts& enter) {
    std::array<double, kCells> best;
    best.fill(1e18);
    std::array<int, kCells> previous;
    previous.fill(-1);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    best[from] = 0;
    open.push({0, from});
    while (!open.empty()) {
        const auto [cost, cell] = open.top();
        open.pop();
        // A stale entry is skipped: it was pushed before a cheaper cost for its cell was found.
        if (cost > best[cell]) continue;
        if (cell == to) break;
        const int col = cell % kColumns, row = cell / kColumns;
        const int next[4] = {col > 0 ? cell - 1 : -1, col < kColumns - 1 ? cell + 1 : -1,
                             row > 0 ? cell - kColumns : -1, row < kRows - 1 ? cell + kColumns : -1};
        for (int n : next) {
            if (n < 0 || !map.walkable(n)) continue;
            // A negative surcharge blocks a cell, except at the target, where it is clamped to 0;
            // entering a cell with surcharge 2 costs 3.
            const double extra = n == to ? std::max(0.0, enter[n]) : enter[n];
            if (extra < 0) continue;
            const double c = cost + 1 + extra;
            if (c < best[n]) {
                best[n] = c;
                previous[n] = cell;
                open.push({c, n});
            }
        }
    }
    Route route;
    if (best[to] >= 1e18) return route;
    route.cost = best[to];
    // When from equals to, no cell is added, so the route is empty with cost 0.
    for (int c = to; c != from; c = previous[c]) route.cells.insert(route.cells.begin(), c);
    return route;
}

// 37 to 40 are the Windows virtual keys Left, Up, Right and Down; a `to` that is not left of,
// above or right of `from` gets Down.
int arrowKey(int from, int to) {
    if (to == from - 1) return 37;
    if (to == from - kColumns) return 38;
    if (to == from + 1) return 39;
    return 40;
}

}  // namespace play
