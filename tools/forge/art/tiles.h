#pragma once
// Map tiles: each landscape set has a mood (its materials), and every tile picture is composed
// from ground textures that tile with themselves and objects set onto that ground.
#include "canvas.h"

namespace art {

enum Land { Grassland = 0, Desert = 1, Volcanic = 2 };

struct Mood {
    Land land;
    Ramp ground;    // plain ground
    Ramp soil;      // dark ground: moss, clay, scorched earth
    Ramp path;
    Ramp water;     // deep water; lava in the volcanic land
    Ramp shallow;   // the ford's water or bed
    Ramp rock;
    Ramp wall;
    Ramp wood;
    Ramp leaves;
};
const Mood& mood(int set);

// Ground textures: whole tiles that join their own copies on every side.
Canvas plainGround(const Mood& m);
Canvas roughGround(const Mood& m);
Canvas darkGround(const Mood& m);
Canvas pavedGround(const Mood& m);
Canvas deepWater(const Mood& m);

// Paths: 12 px wide, meeting the middle of each side they lead to.
Canvas pathTile(const Mood& m, bool north, bool east, bool south, bool west);
// Deep water with its shore on one side (0 north, 1 south, 2 west, 3 east).
Canvas shoreTile(const Mood& m, int side);
Canvas bridgeTile(const Mood& m, bool eastWest);
Canvas fordTile(const Mood& m);
Canvas flowerTile(const Mood& m);
Canvas pebbleTile(const Mood& m);

// Masonry: walls join their copies on every side, towers and gates keep the wall at their edges.
Canvas wallTile(const Mood& m);
Canvas towerTile(const Mood& m);
Canvas gateTile(const Mood& m, bool open);

// Objects standing on the ground, with their outline, shaded from the top left.
Canvas tree(const Mood& m);
Canvas boulder(const Mood& m);
Canvas thicketTile(const Mood& m);
Canvas mountain(const Mood& m);
Canvas bush(const Mood& m);
Canvas ruins(const Mood& m);
Canvas remains(const Mood& m);
Canvas house(const Mood& m);
Canvas landmark(const Mood& m);

// The ground with an object set onto it, its shadow falling to the lower right.
Canvas standing(const Canvas& ground, Canvas object);

// A tileable cell pattern for cracks, cobbles and slabs: distances to the nearest and second
// nearest of n x n jittered seeds on the 32 px torus, and which seeds those are.
struct Cell {
    double d1, d2;
    int id, id2;
};
Cell cellAt(int x, int y, int n, int seed);

}  // namespace art
