#pragma once

#include "game/autoplay/RoomGrid.h"

#include <vector>

// How far the arrival gate is from each place of the room, along the open cells the hero fits
// through (two cells tall), ignoring how it would get there: the automatic player's measure of
// progress and the guide of its search.
class GatePath {
public:
    static constexpr float kArrival = 0.3f;  // the gate takes a hero this close to its foot

    GatePath(const RoomGrid& grid, float gateX, float gateY);

    // Along the path from the feet at (x, y); unreachable places are very far.
    float Distance(float x, float y) const;
    bool AtGate(float x, float y, float margin = 0) const;

private:
    float Cell(int column, int row) const;

    int m_columns = 0;
    int m_rows = 0;
    float m_gateX = 0, m_gateY = 0;
    std::vector<float> m_distance;  // by cell, row by row from the bottom
};
