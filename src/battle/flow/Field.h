#pragma once

#include "engine/scene/Math.h"

// The battlefield's grid. The ground is the x-y plane, y leads away from the squad, and up is -z.
namespace game::field {

/// Squad slot k stands in lane k.
inline constexpr int kLanes = 5;
inline constexpr int kLastLane = kLanes - 1;
/// Rows count from 1. Enemies enter in the first two, and the last is next to the squad.
inline constexpr int kEntryRows = 2;
inline constexpr int kFrontRow = 4;
inline constexpr int kEntryCells = kEntryRows * kLanes;
/// The others of a wave wait for their turn to enter.
inline constexpr int kMostEnemies = 9;

inline constexpr float kLaneWidth = 1.5f;
inline constexpr float kRowDepth = 3;
/// Each wave is fought this much further along.
inline constexpr float kWaveLength = 24;
inline constexpr float kPanelLength = 2 * kWaveLength;

constexpr bool IsLane(int lane)
{
    return lane >= 0 && lane <= kLastLane;
}

constexpr bool IsRow(int row)
{
    return row >= 1 && row <= kFrontRow;
}

constexpr float LaneX(float lane)
{
    return lane * kLaneWidth - 2 * kLaneWidth;
}

constexpr float RowY(float row, int wave)
{
    constexpr float kRowZeroY = 11;
    return kRowZeroY - kRowDepth * row + kWaveLength * static_cast<float>(wave);
}

constexpr engine::Vec3 CellPosition(float lane, float row, int wave)
{
    return {LaneX(lane), RowY(row, wave), 0};
}

/// The entry cells are numbered lane by lane through row 1, then row 2.
constexpr int EntryCell(int lane, int row)
{
    return lane + kLanes * (row - 1);
}

constexpr int LaneOfCell(int cell)
{
    return cell % kLanes;
}

constexpr int RowOfCell(int cell)
{
    return cell / kLanes + 1;
}

} // namespace game::field
