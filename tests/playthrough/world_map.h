#pragma once
// A world as the player reads it from the files the game loads (Maps\SvetN.map and .obk): the
// tile of every cell, the objects and where they stand, and routes over the walkable cells.
#include <QString>
#include <array>
#include <vector>

namespace play {

constexpr int kColumns = 16, kRows = 14, kCells = kColumns * kRows;
constexpr int kStartCell = 13 * kColumns;  // column 0, row 13
constexpr int kGateTile = 8;

struct MapObject {
    int index;  // its place in the object list, the index the quests name
    int cell;
    int code;
};

struct WorldMap {
    int world = 0;
    std::array<int, kCells> tile{};  // picture index of each cell (the file's code + 1)
    std::vector<MapObject> objects;

    static WorldMap load(const QString& gameDir, int world);
    bool walkable(int cell) const;
    bool gate(int cell) const { return tile[cell] == kGateTile; }
    const MapObject* object(int index) const;
};

inline int cellAt(int left, int top) { return top / 480 * kColumns + left / 480; }

// What entering each cell costs on top of the step; negative for a cell that must not be entered.
using CellCosts = std::array<double, kCells>;

// The cheapest route from `from` to `to`: each step costs 1 plus what entering the cell costs
// (`to` itself is always entered). Empty when there is none; otherwise the cells after `from`,
// ending with `to`.
struct Route {
    std::vector<int> cells;
    double cost = 0;
};
Route findRoute(const WorldMap& map, int from, int to, const CellCosts& enter);

// The arrow key that moves from `from` to the neighbouring cell `to`.
int arrowKey(int from, int to);

}  // namespace play
